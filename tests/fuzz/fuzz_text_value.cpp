// The numeric value of any text: never a crash, never "not a number".
#include "case/text_value.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = gasdisp::textValue(text);
    gasdisp::fuzz::require(!std::isnan(value), "textValue gave NaN");
    int16_t whole = 0;
    if (gasdisp::toInt16(value, whole)) {
        gasdisp::fuzz::require(std::fabs(double(whole) - value) <= 0.5,
                               "toInt16 rounds to nearest");
    }
    return 0;
}
