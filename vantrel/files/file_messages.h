#pragma once
// The texts the file procedures show, and the procedure texts their error
// boxes carry ("FileOps" plus the routine).

#include <string>

namespace vantrel::files {

inline constexpr char kCrLf[] = "\r\n";

inline const std::string kModuleName = "FileOps";
inline const std::string kSaveFileProc = kModuleName + ".SaveFile";
inline const std::string kLoadFileProc = kModuleName + ".LoadFile";
// Both earlier formats report under the older reader's name.
inline const std::string kLoadOldFileProc = kModuleName + ".LoadFileOld_1002";

inline const std::string kErrorCaption = "Error!";
inline const std::string kWarningCaption = "Warning!";

inline const std::string kFileMissingText = "The specified file does not exist.";
inline const std::string kPreviousVersionText =
    std::string("This file was saved with a previous version of this software. When") + kCrLf +
    "it is next saved, it will no longer be compatible with older versions.";
inline const std::string kIncompatibleVersionText = std::string("The specified file was saved with a non-compatable") +
                                                    kCrLf + "version of this software. This file can not be opened.";

}  // namespace vantrel::files
