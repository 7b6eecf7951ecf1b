#include "runtime/forms/design.h"

#include <algorithm>

#include "runtime/services/text.h"

namespace rf {

std::size_t pinned_tail_start(std::string_view caption) {
    const std::size_t mark = caption.find_last_of(' ');
    if (mark == std::string_view::npos || mark + 1 == caption.size()) return caption.size();
    const std::size_t words_end = caption.find_last_not_of(' ', mark);
    return words_end == std::string_view::npos ? caption.size() : words_end + 1;
}

std::string shown_text(const WindowDesign& design, std::string_view caption, unsigned flags) {
    if (!installed_translator()) return std::string(caption);
    const std::size_t lead = std::min(caption.find_first_not_of(' '), caption.size());
    const std::size_t end = (flags & kPinnedTail) ? pinned_tail_start(caption) : caption.size();
    if (lead >= end) return std::string(caption);
    return std::string(caption.substr(0, lead)) + translate_text(design.name, caption.substr(lead, end - lead)) +
           std::string(caption.substr(end));
}

std::string painted_over_a_widget(const WindowDesign& design) {
    auto painted = [](Kind k) { return k == Kind::Picture || k == Kind::Label; };
    auto widget = [](Kind k) { return k == Kind::Button || k == Kind::ScrollBar; };
    auto overlap = [](const ControlRow& a, const ControlRow& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    const auto& rows = design.controls;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!painted(rows[i].kind)) continue;
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (widget(rows[j].kind) && overlap(rows[i], rows[j]))
                return std::string(rows[i].name) + " over " + std::string(rows[j].name);
    }
    return {};
}

}  // namespace rf
