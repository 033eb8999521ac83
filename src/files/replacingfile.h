#pragma once
// Writing a whole file so that a failure never leaves a half-written target: the bytes go to a new file
// beside the target, which is then renamed over it.

#include <string>
#include <string_view>

#include "platform/sys/regularfile.h"

namespace files {

struct WriteResult {
    bool ok = false;
    std::string error;         // what failed, for the error box; empty when ok
    sys::FileRefusal refusal;  // set when the place holds something else than a regular file
};

// Writes bytes to path through a temporary file in the same folder. On failure the old file (if any) is left
// as it was and the temporary file is removed. An existing target keeps its permissions. A symbolic link is
// followed (its target is replaced, the link stays); a place that holds anything but a regular file, or a
// link to nothing, is refused and left as it is (sys::ResolveWriteTarget).
WriteResult WriteFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace files
