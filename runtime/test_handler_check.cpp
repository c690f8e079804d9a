/*
 * Checks a program's forms and handlers against each other without running the program. A handler
 * name is split into a source and an event, and both halves must be known: the sources are
 * gathered from the form resources, the events from a fixed set. A second check compares window
 * rectangles with a fixed screen size. Both return the offenders as text, so an empty result means
 * that the check passed.
 */
#include "runtime/test_handler_check.h"

#include "common/sjis_text.h"
#include "runtime/event.h"

#include <set>

namespace qv {

namespace {

void add_menu_names(const std::vector<MenuItemSpec>& items, std::set<std::string>& names) {
    for (const auto& item : items) {
        names.insert(ascii_upper(item.name));
        add_menu_names(item.children, names);
    }
}

std::set<std::string> event_sources(const FormResources& resources) {
    std::set<std::string> names;
    for (const auto& resource : resources.names()) {
        const FormSpec* spec = resources.find(resource);
        // A form that has no name of its own is known by its resource name.
        names.insert(ascii_upper(spec->name.empty() ? spec->resource : spec->name));
        for (const auto& control : spec->controls) names.insert(ascii_upper(control.name));
        add_menu_names(spec->menu, names);
    }
    return names;
}

}  // namespace

std::vector<std::string> handlers_without_control(const Module& module, const FormResources& resources,
                                                  std::initializer_list<const char*> raised_by_program) {
    static const std::set<std::string> kEvents = {
        ev::on,  ev::click,      ev::dblclick, ev::change, ev::setfocus,  ev::killfocus, ev::start,
        ev::end, ev::queryclose, ev::timer,    ev::resize, ev::mousemove, ev::mousedown};
    std::set<std::string> exempt;
    for (const char* name : raised_by_program) exempt.insert(ascii_upper(name));
    const std::set<std::string> sources = event_sources(resources);
    std::vector<std::string> unmatched;
    for (const auto& name : module.handler_names()) {
        if (exempt.count(name)) continue;
        // The last underscore separates the event, so a source name may hold underscores itself:
        // A_B_CHANGE gives A_B and CHANGE. A name without one is reported.
        const auto cut = name.rfind('_');
        const bool ok =
            cut != std::string::npos && sources.count(name.substr(0, cut)) && kEvents.count(name.substr(cut + 1));
        if (!ok) unmatched.push_back(name);
    }
    return unmatched;
}

std::vector<std::string> forms_off_screen(const FormResources& resources) {
    constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
    constexpr int kFrameAcross = 8, kFrameDown = 32;  // a generous frame and title bar
    std::vector<std::string> off;
    for (const auto& resource : resources.names()) {
        const FormSpec& f = *resources.find(resource);
        const bool client = f.size == FormSize::Client;
        // A client-sized form of 1272 × 992 at (0, 0) becomes 1280 × 1024 and just fits; one dot
        // more in either direction is reported.
        const int width = f.width + (client ? kFrameAcross : 0), height = f.height + (client ? kFrameDown : 0);
        if (f.x < 0 || f.y < 0 || f.x + width > kScreenWidth || f.y + height > kScreenHeight)
            off.push_back(resource + " at (" + std::to_string(f.x) + ", " + std::to_string(f.y) + "), " +
                          std::to_string(width) + " × " + std::to_string(height));
    }
    return off;
}

}  // namespace qv
