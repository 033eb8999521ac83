#pragma once
// The stand-in's settings kept in a file between runs, as a device keeps them across a power cycle: read at
// start, written again after each change. A write goes to a temporary file beside it that is then renamed
// over it, so a run stopped at any moment leaves the old settings or the new ones, never a part of them.
#include <cstdint>
#include <string>
#include <vector>

#include "device-stand-in/standin.h"

namespace standin {

class StateFile {
  public:
    StateFile(DeviceStandIn& device, std::string path);

    // Gives the device the file's settings. True where they were taken, or where there is no file yet (it is
    // written at once with the factory settings). False, with the reason naming the file, where it cannot be
    // read or holds no stand-in's settings: the device keeps its factory settings, and the file is left as it
    // is until they change.
    bool Load(std::string& why);
    // Writes the device's settings where they differ from what the file holds. False, with the reason.
    bool SaveIfChanged(std::string& why);
    const std::string& Path() const { return path_; }

  private:
    bool Save(const std::vector<std::uint8_t>& state, std::string& why);

    DeviceStandIn& device_;
    std::string path_;
    std::vector<std::uint8_t> saved_;  // what the file holds, as far as this run knows
};

}  // namespace standin
