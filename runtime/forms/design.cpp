#include "runtime/forms/design.h"

namespace rf {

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
