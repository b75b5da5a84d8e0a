// The machine's capacity in the units the requirements use: installed memory and free disk
// space in MB, the processor clock in MHz.
#pragma once

#include <cstdint>

// Measured once per process.
std::uint32_t GetPhysicalMemoryMB();
// Space available to the caller on the path's volume; 0 when the query fails.
std::uint64_t GetFreeDiskSpaceMB(const char* path);
// From the system-management service, else the "~MHz" value of the first processor; measured
// once per process, 0 when neither knows.
std::uint32_t GetCpuSpeedMHz();
