// The print spooler: printers, drivers, ports, monitors, print processors, jobs, printer data
// and their folders, with the records laid out as 64-bit Windows lays them out.
#pragma once

#include <cstddef>

#include "winbase.h"
#include "wingdi.h"

// EnumPrinters flags.
#define PRINTER_ENUM_DEFAULT 0x00000001
#define PRINTER_ENUM_LOCAL 0x00000002
#define PRINTER_ENUM_CONNECTIONS 0x00000004
// The same bit as PRINTER_ENUM_CONNECTIONS, so code that receives 0x4 cannot tell which of the two
// names the caller wrote.
#define PRINTER_ENUM_FAVORITE 0x00000004
#define PRINTER_ENUM_NAME 0x00000008
#define PRINTER_ENUM_REMOTE 0x00000010
#define PRINTER_ENUM_SHARED 0x00000020
#define PRINTER_ENUM_NETWORK 0x00000040
#define PRINTER_ENUM_EXPAND 0x00004000
#define PRINTER_ENUM_CONTAINER 0x00008000
#define PRINTER_ENUM_ICON8 0x00800000

// Printer attributes.
#define PRINTER_ATTRIBUTE_QUEUED 0x00000001
#define PRINTER_ATTRIBUTE_DIRECT 0x00000002
#define PRINTER_ATTRIBUTE_DEFAULT 0x00000004
#define PRINTER_ATTRIBUTE_SHARED 0x00000008
#define PRINTER_ATTRIBUTE_NETWORK 0x00000010
#define PRINTER_ATTRIBUTE_HIDDEN 0x00000020
#define PRINTER_ATTRIBUTE_LOCAL 0x00000040
#define PRINTER_ATTRIBUTE_ENABLE_DEVQ 0x00000080
#define PRINTER_ATTRIBUTE_KEEPPRINTEDJOBS 0x00000100
#define PRINTER_ATTRIBUTE_DO_COMPLETE_FIRST 0x00000200
#define PRINTER_ATTRIBUTE_WORK_OFFLINE 0x00000400
#define PRINTER_ATTRIBUTE_ENABLE_BIDI 0x00000800
#define PRINTER_ATTRIBUTE_RAW_ONLY 0x00001000
#define PRINTER_ATTRIBUTE_PUBLISHED 0x00002000
#define PRINTER_ATTRIBUTE_FAX 0x00004000

// Printer status bits.
#define PRINTER_STATUS_PAUSED 0x00000001
// Status values are bits and several can be set at once: a paused printer that is out of paper has
// 0x01 | 0x10 = 0x11. A status of 0 means that none of the conditions holds.
#define PRINTER_STATUS_ERROR 0x00000002
#define PRINTER_STATUS_PENDING_DELETION 0x00000004
#define PRINTER_STATUS_PAPER_JAM 0x00000008
#define PRINTER_STATUS_PAPER_OUT 0x00000010
#define PRINTER_STATUS_MANUAL_FEED 0x00000020
#define PRINTER_STATUS_PAPER_PROBLEM 0x00000040
#define PRINTER_STATUS_OFFLINE 0x00000080
#define PRINTER_STATUS_IO_ACTIVE 0x00000100
#define PRINTER_STATUS_BUSY 0x00000200
#define PRINTER_STATUS_PRINTING 0x00000400

// SetPrinter commands.
#define PRINTER_CONTROL_PAUSE 1
// Commands are consecutive numbers and must not be combined: 1 | 2 gives 3, which would purge the
// queue instead of pausing or resuming it.
#define PRINTER_CONTROL_RESUME 2
#define PRINTER_CONTROL_PURGE 3
#define PRINTER_CONTROL_SET_STATUS 4

// Access rights of servers, printers and jobs.
#define SERVER_ACCESS_ADMINISTER 0x00000001
// Servers, printers and jobs use separate bits of one mask: 0x03 for servers, 0x0C for printers
// and 0x30 for jobs. A right of one kind therefore cannot be mistaken for that of another.
#define SERVER_ACCESS_ENUMERATE 0x00000002
#define PRINTER_ACCESS_ADMINISTER 0x00000004
#define PRINTER_ACCESS_USE 0x00000008
#define JOB_ACCESS_ADMINISTER 0x00000010
#define JOB_ACCESS_READ 0x00000020
#define SERVER_ALL_ACCESS \
  (STANDARD_RIGHTS_REQUIRED | SERVER_ACCESS_ADMINISTER | SERVER_ACCESS_ENUMERATE)
#define SERVER_READ (STANDARD_RIGHTS_READ | SERVER_ACCESS_ENUMERATE)
// Unlike read and execute, this includes the administer bit, so asking for server write access
// asks for administration: 0x20000 | 0x1 | 0x2 = 0x20003.
#define SERVER_WRITE (STANDARD_RIGHTS_WRITE | SERVER_ACCESS_ADMINISTER | SERVER_ACCESS_ENUMERATE)
#define SERVER_EXECUTE (STANDARD_RIGHTS_EXECUTE | SERVER_ACCESS_ENUMERATE)
#define PRINTER_ALL_ACCESS \
  (STANDARD_RIGHTS_REQUIRED | PRINTER_ACCESS_ADMINISTER | PRINTER_ACCESS_USE)
#define PRINTER_READ (STANDARD_RIGHTS_READ | PRINTER_ACCESS_USE)
// The standard read, write and execute rights are the same value on Windows, 0x20000, so
// PRINTER_READ, PRINTER_WRITE and PRINTER_EXECUTE all come to 0x20008. Changing a printer's
// settings needs PRINTER_ACCESS_ADMINISTER, which PRINTER_ALL_ACCESS adds.
#define PRINTER_WRITE (STANDARD_RIGHTS_WRITE | PRINTER_ACCESS_USE)
#define PRINTER_EXECUTE (STANDARD_RIGHTS_EXECUTE | PRINTER_ACCESS_USE)
#define JOB_ALL_ACCESS (STANDARD_RIGHTS_REQUIRED | JOB_ACCESS_ADMINISTER | JOB_ACCESS_READ)

// Job status bits.
#define JOB_STATUS_PAUSED 0x00000001
// Job bits have their own numbering. 0x10 is printing here but paper out in the printer status, so
// a value must be tested against the constants of its own group.
#define JOB_STATUS_ERROR 0x00000002
#define JOB_STATUS_DELETING 0x00000004
#define JOB_STATUS_SPOOLING 0x00000008
#define JOB_STATUS_PRINTING 0x00000010
#define JOB_STATUS_OFFLINE 0x00000020
#define JOB_STATUS_PAPEROUT 0x00000040
#define JOB_STATUS_PRINTED 0x00000080
#define JOB_STATUS_DELETED 0x00000100
#define JOB_STATUS_BLOCKED_DEVQ 0x00000200
#define JOB_STATUS_USER_INTERVENTION 0x00000400
#define JOB_STATUS_RESTART 0x00000800
#define JOB_STATUS_COMPLETE 0x00001000

// SetJob commands.
#define JOB_CONTROL_PAUSE 1
#define JOB_CONTROL_RESUME 2
// These are numbers too, not flags: 1 | 2 would be read as this cancel command.
#define JOB_CONTROL_CANCEL 3
#define JOB_CONTROL_RESTART 4
#define JOB_CONTROL_DELETE 5

// AddPrinterDriverEx file copy flags and DeletePrinterDriverEx flags.
#define APD_STRICT_UPGRADE 0x00000001
#define APD_STRICT_DOWNGRADE 0x00000002
#define APD_COPY_ALL_FILES 0x00000004
#define APD_COPY_NEW_FILES 0x00000008
#define APD_COPY_FROM_DIRECTORY 0x00000010
#define DPD_DELETE_UNUSED_FILES 0x00000001
#define DPD_DELETE_SPECIFIC_VERSION 0x00000002
#define DPD_DELETE_ALL_FILES 0x00000004

// Port types.
#define PORT_TYPE_WRITE 0x0001
// Bits for fPortType in PORT_INFO_2A. A port that both writes and reads has 0x1 | 0x2 = 0x3.
#define PORT_TYPE_READ 0x0002
#define PORT_TYPE_REDIRECTED 0x0004
#define PORT_TYPE_NET_ATTACHED 0x0008

extern "C" {

// The record begins with one DWORD, and 4 bytes of padding follow it to align the pointers: 8 + 3
// * 8 = 32.
typedef struct _PRINTER_INFO_1A {
  DWORD Flags;
  LPSTR pDescription;
  LPSTR pName;
  LPSTR pComment;
} PRINTER_INFO_1A, *PPRINTER_INFO_1A, *LPPRINTER_INFO_1A;
static_assert(sizeof(PRINTER_INFO_1A) == 32);

// Thirteen pointers come first, 13 * 8 = 104, which is where Attributes must start. Eight DWORDs
// then bring the record to 136 without padding. A field inserted among the pointers would shift
// what follows and break both asserts.
typedef struct _PRINTER_INFO_2A {
  LPSTR pServerName;
  LPSTR pPrinterName;
  LPSTR pShareName;
  LPSTR pPortName;
  LPSTR pDriverName;
  LPSTR pComment;
  LPSTR pLocation;
  LPDEVMODEA pDevMode;
  LPSTR pSepFile;
  LPSTR pPrintProcessor;
  LPSTR pDatatype;
  LPSTR pParameters;
  PSECURITY_DESCRIPTOR pSecurityDescriptor;
  DWORD Attributes;
  DWORD Priority;
  DWORD DefaultPriority;
  // StartTime and UntilTime are minutes after midnight in GMT, not local time: 08:30 GMT is 8 * 60
  // + 30 = 510.
  DWORD StartTime;
  DWORD UntilTime;
  DWORD Status;
  DWORD cJobs;
  DWORD AveragePPM;
} PRINTER_INFO_2A, *PPRINTER_INFO_2A, *LPPRINTER_INFO_2A;
static_assert(sizeof(PRINTER_INFO_2A) == 136);
static_assert(offsetof(PRINTER_INFO_2A, Attributes) == 104);

// The printer name precedes the server name here, the reverse of PRINTER_INFO_2A, so fill it by
// field name rather than by position. The data ends at byte 20 and is padded to 24, which is the
// step between records in an array.
typedef struct _PRINTER_INFO_4A {
  LPSTR pPrinterName;
  LPSTR pServerName;
  DWORD Attributes;
} PRINTER_INFO_4A, *PPRINTER_INFO_4A, *LPPRINTER_INFO_4A;
static_assert(sizeof(PRINTER_INFO_4A) == 24);

// Two pointers and three DWORDs end at byte 28. The 4 bytes of tail padding keep the pointers of
// the next array element aligned.
typedef struct _PRINTER_INFO_5A {
  LPSTR pPrinterName;
  LPSTR pPortName;
  DWORD Attributes;
  DWORD DeviceNotSelectedTimeout;
  DWORD TransmissionRetryTimeout;
} PRINTER_INFO_5A, *PPRINTER_INFO_5A, *LPPRINTER_INFO_5A;
static_assert(sizeof(PRINTER_INFO_5A) == 32);

// Passed to OpenPrinterA, where DesiredAccess sets what the handle may be used for. A handle
// opened for use alone does not serve calls that administer the printer.
typedef struct _PRINTER_DEFAULTSA {
  LPSTR pDatatype;
  LPDEVMODEA pDevMode;
  ACCESS_MASK DesiredAccess;
} PRINTER_DEFAULTSA, *PPRINTER_DEFAULTSA, *LPPRINTER_DEFAULTSA;
static_assert(sizeof(PRINTER_DEFAULTSA) == 24);

typedef struct _DRIVER_INFO_1A {
  LPSTR pName;
} DRIVER_INFO_1A, *PDRIVER_INFO_1A, *LPDRIVER_INFO_1A;
static_assert(sizeof(DRIVER_INFO_1A) == 8);

// The DWORD and its padding take 8 bytes and the five pointers 40, giving 48. DRIVER_INFO_3A to
// DRIVER_INFO_6A begin with these same six fields at the same offsets, so shared code can read
// this part at those levels too.
typedef struct _DRIVER_INFO_2A {
  DWORD cVersion;
  LPSTR pName;
  LPSTR pEnvironment;
  LPSTR pDriverPath;
  LPSTR pDataFile;
  LPSTR pConfigFile;
} DRIVER_INFO_2A, *PDRIVER_INFO_2A, *LPDRIVER_INFO_2A;
static_assert(sizeof(DRIVER_INFO_2A) == 48);

typedef struct _DRIVER_INFO_3A {
  DWORD cVersion;
  LPSTR pName;
  LPSTR pEnvironment;
  LPSTR pDriverPath;
  LPSTR pDataFile;
  LPSTR pConfigFile;
  LPSTR pHelpFile;
  LPSTR pDependentFiles;  // file names, each NUL-terminated, the list ended by an empty one
  LPSTR pMonitorName;
  LPSTR pDefaultDataType;
} DRIVER_INFO_3A, *PDRIVER_INFO_3A, *LPDRIVER_INFO_3A;
static_assert(sizeof(DRIVER_INFO_3A) == 80);

// The layout of DRIVER_INFO_3A with one more pointer at its end, so 80 + 8 = 88.
typedef struct _DRIVER_INFO_4A {
  DWORD cVersion;
  LPSTR pName;
  LPSTR pEnvironment;
  LPSTR pDriverPath;
  LPSTR pDataFile;
  LPSTR pConfigFile;
  LPSTR pHelpFile;
  LPSTR pDependentFiles;
  LPSTR pMonitorName;
  LPSTR pDefaultDataType;
  // Like pDependentFiles, a run of strings closed by an empty one, so strlen sees just the first
  // name. The names "OLD1" and "OLD2" take 5 + 5 + 1 = 11 bytes.
  LPSTR pszzPreviousNames;
} DRIVER_INFO_4A, *PDRIVER_INFO_4A, *LPDRIVER_INFO_4A;
static_assert(sizeof(DRIVER_INFO_4A) == 88);

// Levels do not simply grow: after pConfigFile this one has three DWORDs where levels 3, 4 and 6
// have pointers. It must not be read as a shorter DRIVER_INFO_6A. Its data ends at 60 and is
// padded to 64.
typedef struct _DRIVER_INFO_5A {
  DWORD cVersion;
  LPSTR pName;
  LPSTR pEnvironment;
  LPSTR pDriverPath;
  LPSTR pDataFile;
  LPSTR pConfigFile;
  DWORD dwDriverAttributes;
  DWORD dwConfigVersion;
  DWORD dwDriverVersion;
} DRIVER_INFO_5A, *PDRIVER_INFO_5A, *LPDRIVER_INFO_5A;
static_assert(sizeof(DRIVER_INFO_5A) == 64);

// The first 88 bytes match DRIVER_INFO_4A. The date fills 88 to 95, which leaves the 64-bit
// version aligned at 96, and four pointers from 104 end the record at 136.
typedef struct _DRIVER_INFO_6A {
  DWORD cVersion;
  LPSTR pName;
  LPSTR pEnvironment;
  LPSTR pDriverPath;
  LPSTR pDataFile;
  LPSTR pConfigFile;
  LPSTR pHelpFile;
  LPSTR pDependentFiles;
  LPSTR pMonitorName;
  LPSTR pDefaultDataType;
  LPSTR pszzPreviousNames;
  FILETIME ftDriverDate;
  ULONGLONG dwlDriverVersion;  // DWORDLONG
  LPSTR pszMfgName;
  LPSTR pszOEMUrl;
  LPSTR pszHardwareID;
  LPSTR pszProvider;
} DRIVER_INFO_6A, *PDRIVER_INFO_6A, *LPDRIVER_INFO_6A;
static_assert(sizeof(DRIVER_INFO_6A) == 136);
static_assert(offsetof(DRIVER_INFO_6A, ftDriverDate) == 88);

typedef struct _PORT_INFO_1A {
  LPSTR pName;
} PORT_INFO_1A, *PPORT_INFO_1A, *LPPORT_INFO_1A;
static_assert(sizeof(PORT_INFO_1A) == 8);

// Three pointers and two DWORDs make 24 + 8 = 32. Reserved fills the space that would otherwise be
// tail padding.
typedef struct _PORT_INFO_2A {
  LPSTR pPortName;
  LPSTR pMonitorName;
  LPSTR pDescription;
  DWORD fPortType;
  DWORD Reserved;
} PORT_INFO_2A, *PPORT_INFO_2A, *LPPORT_INFO_2A;
static_assert(sizeof(PORT_INFO_2A) == 32);

typedef struct _MONITOR_INFO_1A {
  LPSTR pName;
} MONITOR_INFO_1A, *PMONITOR_INFO_1A, *LPMONITOR_INFO_1A;
static_assert(sizeof(MONITOR_INFO_1A) == 8);

typedef struct _MONITOR_INFO_2A {
  LPSTR pName;
  LPSTR pEnvironment;
  LPSTR pDLLName;
} MONITOR_INFO_2A, *PMONITOR_INFO_2A, *LPMONITOR_INFO_2A;
static_assert(sizeof(MONITOR_INFO_2A) == 24);

typedef struct _PRINTPROCESSOR_INFO_1A {
  LPSTR pName;
} PRINTPROCESSOR_INFO_1A, *PPRINTPROCESSOR_INFO_1A, *LPPRINTPROCESSOR_INFO_1A;
static_assert(sizeof(PRINTPROCESSOR_INFO_1A) == 8);

// JobId and padding take 8 bytes, six pointers reach 56 and five DWORDs reach 76. SYSTEMTIME is
// made of 16-bit words, so it can start there without more padding. It ends at 92, and the record
// is padded to 96.
typedef struct _JOB_INFO_1A {
  DWORD JobId;
  LPSTR pPrinterName;
  LPSTR pMachineName;
  LPSTR pUserName;
  LPSTR pDocument;
  LPSTR pDatatype;
  // Text for the job's state. On Windows it takes precedence over the bits in Status when it is
  // not null, so a reader should look here first.
  LPSTR pStatus;
  DWORD Status;
  DWORD Priority;
  DWORD Position;
  DWORD TotalPages;
  DWORD PagesPrinted;
  SYSTEMTIME Submitted;
} JOB_INFO_1A, *PJOB_INFO_1A, *LPJOB_INFO_1A;
static_assert(sizeof(JOB_INFO_1A) == 96);
static_assert(offsetof(JOB_INFO_1A, Submitted) == 76);

// Not an extension of JOB_INFO_1A: pNotifyName comes before pDatatype, so the offsets part from
// there on. Twelve pointers after the first 8 bytes reach 104, seven DWORDs reach 132, and the
// time and the last two DWORDs end at 156, padded to 160.
typedef struct _JOB_INFO_2A {
  DWORD JobId;
  LPSTR pPrinterName;
  LPSTR pMachineName;
  LPSTR pUserName;
  LPSTR pDocument;
  LPSTR pNotifyName;
  LPSTR pDatatype;
  LPSTR pPrintProcessor;
  LPSTR pParameters;
  LPSTR pDriverName;
  LPDEVMODEA pDevMode;
  LPSTR pStatus;
  PSECURITY_DESCRIPTOR pSecurityDescriptor;
  DWORD Status;
  DWORD Priority;
  DWORD Position;
  DWORD StartTime;
  DWORD UntilTime;
  DWORD TotalPages;
  DWORD Size;
  SYSTEMTIME Submitted;
  DWORD Time;
  DWORD PagesPrinted;
} JOB_INFO_2A, *PJOB_INFO_2A, *LPJOB_INFO_2A;
static_assert(sizeof(JOB_INFO_2A) == 160);
static_assert(offsetof(JOB_INFO_2A, Submitted) == 132);

// One element of the array that EnumPrinterDataExA writes. The 4 bytes after cbData are padding,
// and leaving them out when stepping by hand would misread the second element.
typedef struct _PRINTER_ENUM_VALUESA {
  LPSTR pValueName;
  DWORD cbValueName;
  DWORD dwType;
  LPBYTE pData;
  DWORD cbData;
} PRINTER_ENUM_VALUESA, *PPRINTER_ENUM_VALUESA, *LPPRINTER_ENUM_VALUESA;
static_assert(sizeof(PRINTER_ENUM_VALUESA) == 32);

// Printers. A printer name is a local printer's name, "\\<this computer>\<name>", a
// connection's "\\<server>\<name>", ",XcvMonitor <monitor>" or ",XcvPort <port>" (the
// configuration channel of a port monitor), or NULL for the local server itself.
BOOL WINAPI EnumPrintersA(DWORD Flags, LPSTR Name, DWORD Level, LPBYTE pPrinterEnum, DWORD cbBuf,
                          LPDWORD pcbNeeded, LPDWORD pcReturned);
// Gives the handle that the printer, job and printer data calls take. Each successful open needs
// its own ClosePrinter.
BOOL WINAPI OpenPrinterA(LPSTR pPrinterName, LPHANDLE phPrinter, LPPRINTER_DEFAULTSA pDefault);
BOOL WINAPI ClosePrinter(HANDLE hPrinter);
// Call once with cbBuf 0 to learn the size through pcbNeeded, then again with a buffer that large.
// The strings are stored in the buffer behind the record, so a PRINTER_INFO_2A needs more than its
// 136 bytes, and its pointers last no longer than the buffer.
BOOL WINAPI GetPrinterA(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD cbBuf,
                        LPDWORD pcbNeeded);
// Command 0 writes the record of the given Level. A control command such as PRINTER_CONTROL_PAUSE
// goes with Level 0 instead.
BOOL WINAPI SetPrinterA(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD Command);
// Returns a printer handle rather than a BOOL. Null means failure, and a handle received here must
// be closed with ClosePrinter.
HANDLE WINAPI AddPrinterA(LPSTR pName, DWORD Level, LPBYTE pPrinter);
BOOL WINAPI DeletePrinter(HANDLE hPrinter);
// pcchBuffer counts characters including the NUL and is both read and written, so it must hold the
// buffer's size before the call.
BOOL WINAPI GetDefaultPrinterA(LPSTR pszBuffer, LPDWORD pcchBuffer);
BOOL WINAPI SetDefaultPrinterA(LPCSTR pszPrinter);

// Printer data: the values of the printer's "PrinterDriverData" key, or of a key of its own
// for the Ex forms. They return the error.
DWORD WINAPI GetPrinterDataA(HANDLE hPrinter, LPSTR pValueName, LPDWORD pType, LPBYTE pData,
                             DWORD nSize, LPDWORD pcbNeeded);
// Success is ERROR_SUCCESS, which is 0, so a test written as for the BOOL calls above would take a
// failure for success.
DWORD WINAPI GetPrinterDataExA(HANDLE hPrinter, LPCSTR pKeyName, LPCSTR pValueName, LPDWORD pType,
                               LPBYTE pData, DWORD nSize, LPDWORD pcbNeeded);
DWORD WINAPI SetPrinterDataA(HANDLE hPrinter, LPSTR pValueName, DWORD Type, LPBYTE pData,
                             DWORD cbData);
DWORD WINAPI SetPrinterDataExA(HANDLE hPrinter, LPCSTR pKeyName, LPCSTR pValueName, DWORD Type,
                               LPBYTE pData, DWORD cbData);
DWORD WINAPI DeletePrinterDataA(HANDLE hPrinter, LPSTR pValueName);
DWORD WINAPI DeletePrinterDataExA(HANDLE hPrinter, LPCSTR pKeyName, LPCSTR pValueName);
// Reads one value per call, counting dwIndex up from 0 until ERROR_NO_MORE_ITEMS. Deleting values
// during the walk shifts the later indexes, so collect the names first.
DWORD WINAPI EnumPrinterDataA(HANDLE hPrinter, DWORD dwIndex, LPSTR pValueName, DWORD cbValueName,
                              LPDWORD pcbValueName, LPDWORD pType, LPBYTE pData, DWORD cbData,
                              LPDWORD pcbData);
// Returns the values of the key in one buffer, without an index. pcbEnumValues receives the bytes
// needed and pnEnumValues the number of records.
DWORD WINAPI EnumPrinterDataExA(HANDLE hPrinter, LPCSTR pKeyName, LPBYTE pEnumValues,
                                DWORD cbEnumValues, LPDWORD pcbEnumValues, LPDWORD pnEnumValues);

// Device modes: DocumentProperties with fMode 0 answers the size of the printer's device mode;
// with DM_OUT_BUFFER it writes the printer's default (merged with the fields that pDevModeInput
// names under DM_IN_BUFFER) and answers IDOK. A negative answer is a failure.
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
#define DM_OUT_DEFAULT DM_UPDATE
// The DM_OUT_ and DM_IN_ names are second names for the four bits above. Merging a caller's device
// mode and writing the result takes both buffer bits: 2 | 8 = 10.
#define DM_OUT_BUFFER DM_COPY
#define DM_IN_PROMPT DM_PROMPT
#define DM_IN_BUFFER DM_MODIFY
// Ask for the size first, since a driver may keep private data after the public DEVMODEA and a
// buffer of sizeof(DEVMODEA) could then be too small. Test for a negative result, because both a
// size and IDOK are positive.
LONG WINAPI DocumentPropertiesA(HWND hWnd, HANDLE hPrinter, LPSTR pDeviceName,
                                PDEVMODEA pDevModeOutput, PDEVMODEA pDevModeInput, DWORD fMode);

// Jobs.
BOOL WINAPI EnumJobsA(HANDLE hPrinter, DWORD FirstJob, DWORD NoJobs, DWORD Level, LPBYTE pJob,
                      DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);
// JobId is the identifier from a job record, not the job's place in the queue, which is what
// FirstJob of EnumJobsA counts. To send a command alone, pass Level 0 with a null pJob.
BOOL WINAPI SetJobA(HANDLE hPrinter, DWORD JobId, DWORD Level, LPBYTE pJob, DWORD Command);

// Drivers.
BOOL WINAPI EnumPrinterDriversA(LPSTR pName, LPSTR pEnvironment, DWORD Level, LPBYTE pDriverInfo,
                                DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);
// Starts from a printer handle and answers with that printer's one driver, so it has no
// pcReturned, unlike EnumPrinterDriversA, which lists a server's drivers.
BOOL WINAPI GetPrinterDriverA(HANDLE hPrinter, LPSTR pEnvironment, DWORD Level, LPBYTE pDriverInfo,
                              DWORD cbBuf, LPDWORD pcbNeeded);
BOOL WINAPI AddPrinterDriverA(LPSTR pName, DWORD Level, LPBYTE pDriverInfo);
BOOL WINAPI AddPrinterDriverExA(LPSTR pName, DWORD Level, LPBYTE pDriverInfo,
                                DWORD dwFileCopyFlags);
BOOL WINAPI DeletePrinterDriverA(LPSTR pName, LPSTR pEnvironment, LPSTR pDriverName);
// dwVersionFlag matters when dwDeleteFlag contains DPD_DELETE_SPECIFIC_VERSION, and then selects
// the driver version to remove.
BOOL WINAPI DeletePrinterDriverExA(LPSTR pName, LPSTR pEnvironment, LPSTR pDriverName,
                                   DWORD dwDeleteFlag, DWORD dwVersionFlag);
// The folder of the printer drivers (or print processors) of an environment ("Windows x64",
// "Windows NT x86", "Windows 4.0"; NULL for this machine's own) on the local server. Level 1.
BOOL WINAPI GetPrinterDriverDirectoryA(LPSTR pName, LPSTR pEnvironment, DWORD Level,
                                       LPBYTE pDriverDirectory, DWORD cbBuf, LPDWORD pcbNeeded);
// The buffer receives a plain path string, not a record with pointers, although it is passed as
// LPBYTE.
BOOL WINAPI GetPrintProcessorDirectoryA(LPSTR pName, LPSTR pEnvironment, DWORD Level,
                                        LPBYTE pPrintProcessorInfo, DWORD cbBuf, LPDWORD pcbNeeded);
BOOL WINAPI EnumPrintProcessorsA(LPSTR pName, LPSTR pEnvironment, DWORD Level,
                                 LPBYTE pPrintProcessorInfo, DWORD cbBuf, LPDWORD pcbNeeded,
                                 LPDWORD pcReturned);

// Ports and port monitors.
BOOL WINAPI EnumPortsA(LPSTR pName, DWORD Level, LPBYTE pPort, DWORD cbBuf, LPDWORD pcbNeeded,
                       LPDWORD pcReturned);
BOOL WINAPI AddPortA(LPSTR pName, HWND hWnd, LPSTR pMonitorName);
// Takes the name of the port, whereas AddPortA takes the name of the monitor that is to create
// one. Both are LPSTR in the same position, so the compiler does not notice a mix-up.
BOOL WINAPI DeletePortA(LPSTR pName, HWND hWnd, LPSTR pPortName);
BOOL WINAPI EnumMonitorsA(LPSTR pName, DWORD Level, LPBYTE pMonitor, DWORD cbBuf, LPDWORD pcbNeeded,
                          LPDWORD pcReturned);
// The record is a MONITOR_INFO_2A with Level 2, because the shorter level 1 record has no place
// for the environment and the DLL.
BOOL WINAPI AddMonitorA(LPSTR pName, DWORD Level, LPBYTE pMonitors);
BOOL WINAPI DeleteMonitorA(LPSTR pName, LPSTR pEnvironment, LPSTR pMonitorName);
// A command to a port monitor through its configuration channel ("AddPort", "DeletePort",
// "PortExists", "MonitorUI"). TRUE when the monitor took the command; its own answer is
// *pdwStatus.
BOOL WINAPI XcvDataW(HANDLE hXcv, PCWSTR pszDataName, PBYTE pInputData, DWORD cbInputData,
                     PBYTE pOutputData, DWORD cbOutputData, PDWORD pcbOutputNeeded,
                     PDWORD pdwStatus);

}  // extern "C"
