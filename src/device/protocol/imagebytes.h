#pragma once
// Big-endian fields of the device images, and where each value of the model stands in them.
#include <array>
#include <cstdint>
#include <vector>

namespace device {

// The bits of one value in an image: a mask in each of at most two bytes. A value that is a set of flags
// (a routing mask, the phase bits) is one field per flag, so that a change of one flag is told apart from
// its neighbours'.
struct ImageField {
    struct Part {
        int offset = 0;
        std::uint8_t mask = 0;
    };
    std::array<Part, 2> parts{};
    int count = 0;
};
using ImageFields = std::vector<ImageField>;

// A field over whole bytes: one byte, or a 16-bit value (high byte first).
inline ImageField ByteField(int offset) {
    return {{{{offset, 0xFF}}}, 1};
}
inline ImageField WordField(int offset) {
    return {{{{offset, 0xFF}, {offset + 1, 0xFF}}}, 2};
}
// One field per bit of `bytes` bytes from offset.
inline void AddFlagFields(ImageFields& fields, int offset, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        for (int bit = 0; bit < 8; ++bit) fields.push_back({{{{offset + i, std::uint8_t(1 << bit)}}}, 1});
    }
}

inline void Put16(std::uint8_t* p, int value) {
    p[0] = std::uint8_t(value >> 8);
    p[1] = std::uint8_t(value);
}
inline int Get16(const std::uint8_t* p) {
    return p[0] << 8 | p[1];
}

}  // namespace device
