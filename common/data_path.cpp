#include "common/data_path.h"

#include "common/runtime_error.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace qv {

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::filesystem::path data_path(std::string_view prefix, std::string_view relative) {
    std::string joined;
    joined.reserve(prefix.size() + relative.size());
    joined.append(prefix).append(relative);
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return std::filesystem::path(joined);
}

std::filesystem::path resolve_path(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
    std::filesystem::path out;
    bool matching = true;
    for (const auto& part : path) {
        if (!matching || part == "/" || part == "." || part == ".." || part.empty()) {
            out /= part;
            continue;
        }
        std::filesystem::path exact = out / part;
        if (std::filesystem::exists(exact, ec)) {
            out = std::move(exact);
            continue;
        }
        const std::filesystem::path folder = out.empty() ? std::filesystem::path(".") : out;
        std::optional<std::filesystem::path> found;
        const std::string wanted = part.string();
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (same_ignoring_case(it->path().filename().string(), wanted)) {
                found = it->path().filename();
                break;
            }
        }
        if (found) {
            out /= *found;
        } else {
            matching = false;
            out /= part;
        }
    }
    return out;
}

std::optional<std::filesystem::path> find_existing(const std::filesystem::path& path) {
    std::filesystem::path resolved = resolve_path(path);
    std::error_code ec;
    if (std::filesystem::exists(resolved, ec)) return resolved;
    return std::nullopt;
}

void throw_open_failure(int e, const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (e == ENOENT && !std::filesystem::is_directory(folder, ec)) {
        throw RuntimeError(err::path_not_found, path.string() + ": folder not found");
    }
    throw_errno(e, "open " + path.string());
}

std::string checked_name(std::string_view name) {
    const bool bad = name.empty() || name == "." || name == ".." ||
                     std::any_of(name.begin(), name.end(), [](char c) {
                         return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                     });
    if (bad) throw RuntimeError(err::path_not_found, "not a file name: " + std::string(name));
    return std::string(name);
}

}  // namespace qv
