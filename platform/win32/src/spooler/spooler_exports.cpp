// "winspool.drv": the spooler's functions as the programs find them with GetProcAddress.
#include "platform/modules.h"
#include "winspool.h"

QVX_BUILTIN_EXPORTS("winspool.drv", QVX_BUILTIN(EnumPrintersA), QVX_BUILTIN(OpenPrinterA),
                    QVX_BUILTIN(ClosePrinter), QVX_BUILTIN(GetPrinterA), QVX_BUILTIN(SetPrinterA),
                    QVX_BUILTIN(AddPrinterA), QVX_BUILTIN(DeletePrinter),
                    QVX_BUILTIN(GetDefaultPrinterA), QVX_BUILTIN(SetDefaultPrinterA),
                    QVX_BUILTIN(GetPrinterDataA), QVX_BUILTIN(GetPrinterDataExA),
                    QVX_BUILTIN(SetPrinterDataA), QVX_BUILTIN(SetPrinterDataExA),
                    QVX_BUILTIN(DeletePrinterDataA), QVX_BUILTIN(DeletePrinterDataExA),
                    QVX_BUILTIN(EnumPrinterDataA), QVX_BUILTIN(EnumPrinterDataExA),
                    QVX_BUILTIN(EnumJobsA), QVX_BUILTIN(SetJobA), QVX_BUILTIN(EnumPrinterDriversA),
                    QVX_BUILTIN(GetPrinterDriverA), QVX_BUILTIN(AddPrinterDriverA),
                    QVX_BUILTIN(AddPrinterDriverExA), QVX_BUILTIN(DeletePrinterDriverA),
                    QVX_BUILTIN(DeletePrinterDriverExA), QVX_BUILTIN(GetPrinterDriverDirectoryA),
                    QVX_BUILTIN(GetPrintProcessorDirectoryA), QVX_BUILTIN(EnumPrintProcessorsA),
                    QVX_BUILTIN(EnumPortsA), QVX_BUILTIN(AddPortA), QVX_BUILTIN(DeletePortA),
                    QVX_BUILTIN(EnumMonitorsA), QVX_BUILTIN(AddMonitorA),
                    QVX_BUILTIN(DeleteMonitorA), QVX_BUILTIN(XcvDataW),
                    QVX_BUILTIN(DocumentPropertiesA), QVX_BUILTIN(DeviceCapabilitiesA));
