// Texts that every source file of the class-library DLLs shares: registry key parts, value
// names and the right-to-left language names. Each keeps its own letter case.
#pragma once

#include "afx.h"

static const CString g_strGUIKey = "\\GUI\\";
static const CString g_strNTPrintersKey = "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\";
static const CString g_strPrinterDriverDataKey = "\\PrinterDriverData";
static const CString g_strOriginalFriendlyName = "OriginalFriendlyName";
static const CString g_strPrintersKey = "Printers\\";
static const CString g_str9xPrintersKey = "System\\CurrentControlSet\\control\\Print\\Printers\\";
static const CString g_strCurrentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
static const CString g_strProgramFilesX86 = "ProgramFilesDir (x86)";
static const CString g_strAdvapi32 = "advapi32.dll";
static const CString g_strHebrew = "hebrew";
static const CString g_strArabic = "arabic";
// The seller's store: a base address equal to it makes the web links build store addresses.
static const CString g_strSellerStoreURL = "http://store.example/";
