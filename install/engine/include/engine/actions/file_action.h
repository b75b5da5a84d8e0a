// The action of the keyword "File": copies files, folder trees and wildcard sets (expanding
// compressed sources), merges INI-style files, copies at the next restart, deletes files,
// folders and wildcard sets, and creates folders. Every file a copy writes is recorded.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class FileAction : public Action {
 public:
  // The modes, by the word of the first field.
  enum Mode : std::int32_t {
    kNoMode = -1,
    kCopy = 0,
    kCopyRecursive = 1,
    kDelete = 2,
    kDeleteDir = 3,
    kDeleteWithWildcard = 4,
    kCreateDir = 5,
    kMultiCopy = 6,
    kMerge = 7,
    kCopyOrMerge = 8,
    kDelayedCopy = 9,
  };

  // Fields: mode, source, destination, keep-compressed word, logging word, version-check
  // word. The constructor counts what the copy and delete modes will touch into the weight.
  explicit FileAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

  CStdString GetDestination() const { return mDestination; }

 private:
  bool run(bool counting);

  bool copyFiles(const CStdString& source, const CStdString& destination, bool counting);
  bool copyRecursively(const CStdString& source, const CStdString& destination, bool counting);
  bool simpleCopy(const CStdString& source, const CStdString& target, bool counting);
  bool copySomeOrAllFilesFile(const CStdString& pattern, const CStdString& destination,
                              bool counting);
  bool recursivelyCopyAllFiles(const CStdString& source, const CStdString& destination,
                               bool counting);
  bool recursivelyCopySomeFiles(const CStdString& source, const CStdString& destination,
                                bool counting);
  bool multiCopy(const CStdString& source, const CStdString& destination, bool counting);
  bool deleteFile(bool counting);
  bool deleteDirectory(bool counting);
  bool deleteFilesWithWildCard(bool counting);
  bool deleteFilesMatchingWildCard(const CStdString& path, bool counting);
  bool createPath(const CStdString& path);
  bool mergeFiles(const CStdString& source, const CStdString& destination);
  bool copyOrMergeFiles(const CStdString& source, const CStdString& destination);
  bool delayedCopy(const CStdString& source, const CStdString& destination);

  CStdString mSource;
  CStdString mDestination;
  CStdString mDirectory;
  bool mKeepCompressed = false;
  bool mCheckVersion = true;
  std::int32_t mType = kNoMode;
  CStdString mSourceName;
};
