// The check of a page before its layout, on a page eight times as long as another of the same kind. The check must be
// linear in the page's size: the aim is at most 9.

#include <fmt/format.h>

#include "engine/ui/PageCheck.h"
#include "support/Ratio.h"

using namespace eng;

namespace {

constexpr int kBaseUnits = 40;
constexpr int kFactor = 8;

/// A part of a page that nests as deep as a page may, ends elements that are not open, and holds tables, lists,
/// styles and text.
std::string unitOfPage() {
    std::string unit;
    for (int level = 0; level < 50; ++level) unit += "<div class=box style='margin: 1px'>";
    unit += "<ul><li>一二三<li>four five <b>six</b></ul></span></li></td>";
    unit += "<table><tr><td colspan=2>a<td>b<tr><td>c d e</table><!-- note --><p>a &amp; b";
    for (int level = 0; level < 50; ++level) unit += "</div>";
    return unit;
}

/// An element of as many class names as the page has units, so that the names of one element grow with the page too.
std::string namesOfPage(int units) {
    std::string names = "<p class='";
    for (int name = 0; name < 50 * units; ++name) names += fmt::format(" n{}", name);
    return names + "'>x</p>";
}

std::string pageOf(int units) {
    std::string page = "<style>.box p { color: red } ul > li + li { margin: 0 } td:nth-child(2) { width: 50% }";
    page += "li:not(.box, :first-child)::before { content: '- ' }</style>";
    for (int unit = 0; unit < units; ++unit) page += unitOfPage();
    return page + namesOfPage(units);
}

void pageCheck(benchmark::State& state) {
    // Limits that both pages stay within, so that each is checked to its end.
    const PageLimits limits{.bytes = 1 << 30,
                            .elements = 1 << 30,
                            .words = 1 << 30,
                            .depth = 64,
                            .span = 1000,
                            .tableCells = 1 << 30,
                            .layoutPasses = 1 << 30,
                            .floats = 1 << 30,
                            .styleChecks = 1 << 30};
    const std::string longer = pageOf(kFactor * kBaseUnits);
    const std::string shorter = pageOf(kBaseUnits);
    const auto check = [&limits](const std::string& page) {
        if (pagecheck::checkMarkup(page, limits)) throw std::logic_error("the page is refused");
    };
    bench::compare(state, {.work = [&] { check(longer); }}, {.work = [&] { check(shorter); }});
}

BENCHMARK(pageCheck)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
