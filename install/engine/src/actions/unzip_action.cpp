#include "engine/actions/unzip_action.h"

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/zip_archive.h"
#include "engine/logs/uninstall_log.h"

UnzipAction::UnzipAction(ActionParams& params) {
  FitActionParams(params, 3);
  if (params[0].EqualsNoCase("EXTRACT"))
    mType = kExtract;
  else if (params[0].EqualsNoCase("LIST"))
    mType = kList;
  else if (params[0].EqualsNoCase("EXTRACTANDLIST"))
    mType = kExtractAndList;
  mArchive.SetPath(params[1].c_str());
  mDestination.SetPath(params[2].c_str());
  listFiles(false);
  params.clear();
}

bool UnzipAction::Perform() {
  switch (mType) {
    case kExtract:
      return extractFiles();
    case kList:
      return listFiles(true);
    case kExtractAndList:
      return extractAndListFiles();
    default:
      return false;
  }
}

bool UnzipAction::IsEqual(Action& other) {
  auto* same = dynamic_cast<UnzipAction*>(&other);
  return same != nullptr && same->mArchive == mArchive && same->mDestination == mDestination;
}

bool UnzipAction::listFiles(bool record) {
  mEntries.clear();
  const bool listed = ZipListFiles(mArchive, mEntries);
  if (!record) {
    mWeight = static_cast<std::uint32_t>(mEntries.size());
    return true;
  }
  if (!listed) {
    GetDebugLog() << "UnzipAction::listFiles: could not list the files of "
                  << mArchive.GetFullPath() << "." << std::endl;
    return false;
  }
  const CStdString folder = mDestination.GetFullPath();
  for (const CStdString& entry : mEntries) {
    if (entry.empty()) continue;  // a name the listing refused, and logged
    // Extraction refuses such an entry; recorded, an uninstall would delete outside the folder.
    if (!ZipEntryStaysInside(entry)) {
      GetDebugLog() << "UnzipAction::listFiles: entry outside the destination not recorded: "
                    << entry << std::endl;
      continue;
    }
    LogItem(UninstallLog::kFile, "", folder + "\\" + entry);
  }
  return true;
}

bool UnzipAction::makeDestination(const char* method) {
  if (FileOp::IsDirectory(mDestination, true)) return true;
  GetDebugLog() << "UnzipAction::" << method << ": could not create path "
                << mDestination.GetDirectory() << "." << std::endl;
  return false;
}

bool UnzipAction::extractFiles() {
  if (!makeDestination("extractFiles")) return false;
  if (!ZipExtractFiles(mArchive, mDestination)) {
    GetDebugLog() << "UnzipAction::extractFiles: could not extract " << mArchive.GetFullPath()
                  << "." << std::endl;
    return false;
  }
  listFiles(true);
  return true;
}

bool UnzipAction::extractAndListFiles() {
  if (!makeDestination("extractAndListFiles")) return false;
  return ZipExtractAndListFiles(mArchive, mDestination, mEntries);
}
