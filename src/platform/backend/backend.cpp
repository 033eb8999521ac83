/*
 * Picks the loop's backend: SDL when it opens; otherwise a headless backend on the real clock,
 * which still gets the DPI and any refusal read from the environment.
 */
#include "platform/backend/backend.h"

#include <string>

#include "platform/backend/desktopdpi.h"
#include "platform/backend/headless.h"
#include "platform/backend/sdl.h"

namespace ui {

std::unique_ptr<Backend> ChooseBackend(const std::string& dpi_variable, std::string* why_not_sdl) {
    std::string why;
    if (auto sdl = SdlBackend::Open(dpi_variable, &why)) return sdl;
    // Only the SDL failure's reason is passed on; the caller may pass null.
    if (why_not_sdl) *why_not_sdl = why;
    auto headless = std::make_unique<HeadlessBackend>(HeadlessBackend::Clock::kReal);
    const DpiChoice dpi = ChooseDpi(DpiSourcesFromEnvironment(dpi_variable));
    headless->SetDpi(dpi.dpi);
    headless->SetDpiRefusal(dpi.refusal);
    return headless;
}

}  // namespace ui
