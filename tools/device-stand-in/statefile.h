#pragma once
// The stand-in's settings kept in a file between runs, as a device keeps them across a power cycle: read at
// start, written again after each change. A write goes to a temporary file beside it that is then renamed
// over it, so a run stopped at any moment leaves the old settings or the new ones, never a part of them. A
// file that is not the stand-in's (a scene file given by mistake) is never written over.
#include <cstdint>
#include <string>
#include <vector>

#include "device-stand-in/standin.h"

namespace standin {

// What Load found at the path.
enum class StateLoad {
    kTaken,    // the stand-in's settings, now the device's
    kMissing,  // nothing yet: the device keeps its factory settings, and Keep makes the file with them
    kDamaged,  // its own file, damaged (cut short): factory settings, the file written over at the first
               // change
    kForeign,  // a file that holds no settings of the stand-in's, or one it cannot read: never written over
};

class StateFile {
  public:
    StateFile(DeviceStandIn& device, std::string path);

    // Gives the device the file's settings where it holds them. Otherwise the device keeps its factory
    // settings, and why names the file and what is wrong with it.
    StateLoad Load(std::string& why);
    // Whether the settings can be kept at the path: where there is no file yet it is written now, with the
    // device's settings; otherwise the temporary file a write goes through is made and removed again. False,
    // with the reason, where that fails, and always after a foreign file.
    bool Keep(std::string& why);
    // Writes the device's settings where they differ from what the file holds. False, with the reason; a
    // foreign file is never written over.
    bool SaveIfChanged(std::string& why);
    const std::string& Path() const { return path_; }

  private:
    bool Save(const std::vector<std::uint8_t>& state, std::string& why);
    std::string TempPath() const;

    DeviceStandIn& device_;
    std::string path_;
    StateLoad loaded_ = StateLoad::kMissing;
    std::vector<std::uint8_t> saved_;  // what the file holds, as far as this run knows
};

}  // namespace standin
