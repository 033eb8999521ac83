#pragma once
// The device's input sources and the inputs each one feeds. The matrix's labels, the input-volume dialog and
// the source list all go by this one rule.

namespace editing {

// The codes of the input sources, as g_InputSource holds them and the device reports them.
constexpr int kSourceHighLevel = 1;
constexpr int kSourceAux = 2;  // low level
constexpr int kSourceBluetooth = 3;
constexpr int kSourceOptical = 5;  // optical or coaxial
constexpr int kSourceUsb = 9;      // on the inputs of Bluetooth

// The inputs a source feeds, as a mask of input bits; none for a code that names no source.
int SourceInputs(int source);

// The source that feeds input bit j: high level, AUX, Bluetooth (whose inputs USB shares) or optical; 0 for a
// bit that is no input.
int SourceOfInput(int bit);

// Whether source feeds the inputs of group, a source as SourceOfInput names it: USB feeds those of Bluetooth.
bool SourceFeeds(int source, int group);

}  // namespace editing
