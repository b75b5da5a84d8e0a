// The names of the GUI script's commands and conditions, shared by the engine and the
// uninstaller's script extension. Every comparison with them ignores case.
#pragma once

namespace script_names {

// Commands of the engine.
inline constexpr const char kBreak[] = "Break";
inline constexpr const char kExitApp[] = "ExitApp";
inline constexpr const char kShowMessage[] = "ShowMessage";
inline constexpr const char kSetValue[] = "SetValue";
inline constexpr const char kSetMaxSize[] = "SetMaxSize";
inline constexpr const char kSetBoxParameters[] = "SetBoxParameters";
inline constexpr const char kRefreshGrid[] = "RefreshGrid";
inline constexpr const char kClearControl[] = "ClearControl";
inline constexpr const char kRemoveData[] = "RemoveData";
inline constexpr const char kUpdateListValue[] = "UpdateListValue";
inline constexpr const char kAddValue[] = "AddValue";
inline constexpr const char kEnableWindow[] = "EnableWindow";
inline constexpr const char kHideMainFrame[] = "HideMainFrame";
inline constexpr const char kShowMainFrame[] = "ShowMainFrame";
inline constexpr const char kShowWindow[] = "ShowWindow";
inline constexpr const char kPopupWindow[] = "PopupWindow";
inline constexpr const char kChangeWindow[] = "ChangeWindow";
inline constexpr const char kShowMenu[] = "ShowMenu";
inline constexpr const char kGoBack[] = "GoBack";
inline constexpr const char kSetFocus[] = "SetFocus";
inline constexpr const char kAddTreeItem[] = "AddTreeItem";
inline constexpr const char kChangeTreeWindow[] = "ChangeTreeWindow";
inline constexpr const char kSaveTree[] = "SaveTree";
inline constexpr const char kSetTreeItemText[] = "SetTreeItemText";
inline constexpr const char kDeleteTreeItem[] = "DeleteTreeItem";
inline constexpr const char kEnableTreeItem[] = "EnableTreeItem";
inline constexpr const char kExpandTreeItem[] = "ExpandTreeItem";
inline constexpr const char kCheckTreeItem[] = "CheckTreeItem";
inline constexpr const char kCheckEntireTree[] = "CheckEntireTree";
inline constexpr const char kSelectTreeItem[] = "SelectTreeItem";
inline constexpr const char kRunSection[] = "RunSection";
inline constexpr const char kMoveWindow[] = "MoveWindow";
inline constexpr const char kResizeWindow[] = "ResizeWindow";
inline constexpr const char kPrintTestPage[] = "PrintTestPage";
inline constexpr const char kOpenHelpFile[] = "OpenHelpFile";
inline constexpr const char kRunProgram[] = "RunProgram";
inline constexpr const char kRunProgramAsUser[] = "RunProgramAsUser";
inline constexpr const char kRunShell[] = "RunShell";
inline constexpr const char kToggleTreeItems[] = "ToggleTreeItems";
inline constexpr const char kReparentTreeItem[] = "ReparentTreeItem";
inline constexpr const char kHideTreeItem[] = "HideTreeItem";
inline constexpr const char kSetTreeItemDep[] = "SetTreeItemDep";
inline constexpr const char kDeleteDir[] = "DeleteDir";
inline constexpr const char kSetTreeItemAttrib[] = "SetTreeItemAttrib";

// Commands of the uninstaller's script extension.
inline constexpr const char kStartUninstall[] = "StartUninstall";
inline constexpr const char kClearScript[] = "ClearScript";
inline constexpr const char kWriteToScript[] = "WriteToScript";
inline constexpr const char kWriteTreeToScript[] = "WriteTreeToScript";
inline constexpr const char kSetVariable[] = "SetVariable";
inline constexpr const char kFormatString[] = "FormatString";
inline constexpr const char kPopulateUninstallTree[] = "PopulateUninstallTree";
inline constexpr const char kPrinterBusy[] = "PrinterBusy";
inline constexpr const char kRunUnInstallAction[] = "RunUnInstallAction";

// Conditions.
inline constexpr const char kTrue[] = "true";
inline constexpr const char kCheckMutex[] = "CheckMutex";
inline constexpr const char kCheckOS[] = "CheckOS";
inline constexpr const char kCheckSize[] = "CheckSize";
inline constexpr const char kCheckLength[] = "CheckLength";
inline constexpr const char kCheckValue[] = "CheckValue";
inline constexpr const char kCheckVariable[] = "CheckVariable";
inline constexpr const char kCopyFile[] = "CopyFile";
inline constexpr const char kDoesFileExists[] = "DoesFileExists";
inline constexpr const char kIsAdmin[] = "IsAdmin";
inline constexpr const char kIsAbleToSetADefault[] = "IsAbleToSetADefault";
inline constexpr const char kIsCompInstallable[] = "IsCompInstallable";
inline constexpr const char kIsLangSupported[] = "IsLangSupported";
inline constexpr const char kIsModelInstalled[] = "IsModelInstalled";
inline constexpr const char kIsRebootSet[] = "IsRebootSet";
inline constexpr const char kRegExists[] = "RegExists";
inline constexpr const char kIniSectionKeyExists[] = "IniSectionKeyExists";
inline constexpr const char kIsReqSatisfied[] = "IsReqSatisfied";
inline constexpr const char kIsSharedNameValid[] = "IsSharedNameValid";
inline constexpr const char kIsTreeItemChecked[] = "IsTreeItemChecked";
inline constexpr const char kIsTreeItemFullChecked[] = "IsTreeItemFullChecked";
inline constexpr const char kIsTreeItemSelected[] = "IsTreeItemSelected";
inline constexpr const char kTreeNotChecked[] = "TreeNotChecked";
inline constexpr const char kIsWindowActive[] = "IsWindowActive";
inline constexpr const char kLookupDir[] = "LookupDir";
inline constexpr const char kPromptMessage[] = "PromptMessage";
inline constexpr const char kValidateComputer[] = "ValidateComputer";
inline constexpr const char kIsDirectoryValid[] = "IsDirectoryValid";
inline constexpr const char kIsDeviceConnected[] = "IsDeviceConnected";
inline constexpr const char kCompareFileVer[] = "CompareFileVer";
inline constexpr const char kDoesDriverExists[] = "DoesDriverExists";
inline constexpr const char kDoesTreeNodeExists[] = "DoesTreeNodeExists";
inline constexpr const char kIsProcessActive[] = "IsProcessActive";
inline constexpr const char kFindSubstring[] = "FindSubstring";

}  // namespace script_names
