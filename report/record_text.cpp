#include "report/record_text.h"

#include <cstdio>

namespace gasdisp {

std::string hyphens(int n) {
    return std::string(static_cast<std::size_t>(n), '-');
}

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string framedRecord(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    out += '"';
    out += text;
    out += '"';
    out += kCR;
    return out;
}

std::string dateTimeText(const DateTime& stamp) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", stamp.year, stamp.month,
                  stamp.day, stamp.hour, stamp.minute, stamp.second);
    return buffer;
}

} // namespace gasdisp
