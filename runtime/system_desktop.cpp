/*
 * Answers questions about the desktop (system name, desktop folder, screen size) and writes
 * launcher files. The readers load a whole settings file and pick one KEY=value line from it,
 * falling back to defaults when the file or key is absent. A launcher's text is built in two
 * layers, first quoting for the command line and then escaping for the entry file, and is renamed
 * into place once it is complete and executable.
 */
#include "common/runtime_error.h"
#include "runtime/system_platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv {

namespace {

// A file that cannot be opened gives "", which the callers treat like a file without the key.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Strips one matching pair of outer quotes, then drops each escaping backslash and keeps the
// character after it: "My \"Box\"" becomes My "Box". A lone backslash at the end stays.
std::string unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) ++i;
        out += v[i];
    }
    return out;
}

// KEY=value lines of a shell-like settings file.
std::string value_of(const std::string& text, const std::string& key) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The key must start the line, so NAME does not match PRETTY_NAME=, and the first matching
        // line wins.
        if (line.rfind(key + "=", 0) == 0) return unquote(line.substr(key.size() + 1));
    }
    return {};
}

std::string home_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid())) return pw->pw_dir;
    return "/";
}

// A desktop-entry string value: backslash, line breaks and tabs escaped.
std::string entry_string(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

// One argument of an Exec line: quoted when it holds a reserved character, '%' doubled.
std::string exec_argument(const std::string& arg) {
    const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    // An empty argument is quoted too, or it would vanish from the command line.
    bool quote = arg.find_first_of(reserved) != std::string::npos || arg.empty();
    for (char c : arg) {
        if (c == '%') out += "%%";
        else if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) (out += '\\') += c;
        else out += c;
    }
    return quote ? "\"" + out + "\"" : out;
}

// The Exec value. A '%' is a field code there and desktops refuse one inside a quoted argument, so a
// program in a folder whose path holds '%' is started by its plain name from the working folder (Path=,
// where '%' means nothing).
std::string exec_line(const Shortcut& s) {
    const std::filesystem::path target(s.target);
    const std::string name = target.filename().string();
    // The name goes unquoted into the shell command below, so it must need neither quoting nor '%'
    // doubling.
    const bool plain_name = !name.empty() && exec_argument(name) == name && name.find('%') == std::string::npos;
    // Appending "" gives both folders a trailing slash, so /opt/a and /opt/a/ compare equal. The
    // comparison is by text alone; links are not followed.
    if (s.target.find('%') != std::string::npos && plain_name && !s.working_folder.empty() &&
        (std::filesystem::path(s.working_folder) / "").lexically_normal() ==
            (target.parent_path() / "").lexically_normal()) {
        return "/bin/sh -c \"exec ./" + name + "\"";
    }
    return exec_argument(s.target);
}

}  // namespace

std::string os_line_from_release(const std::string& text) {
    std::string line = value_of(text, "PRETTY_NAME");
    return line.empty() ? value_of(text, "NAME") : line;
}

std::string desktop_folder_from_user_dirs(const std::string& text, const std::string& home) {
    std::string dir = value_of(text, "XDG_DESKTOP_DIR");
    // Only a leading $HOME is expanded, by cutting its 5 characters: with home /home/u, $HOME/Desk
    // becomes /home/u/Desk.
    if (dir.rfind("$HOME", 0) == 0) dir = home + dir.substr(5);
    if (dir.empty() || dir[0] != '/') dir = home + "/Desktop";
    return dir;
}

std::string desktop_entry_text(const Shortcut& s) {
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + entry_string(s.name) + "\n";
    // exec_line must run before entry_string: a '$' in the target first becomes \$ and then \\$ in
    // the file, and a desktop undoes the two layers in reverse.
    text += "Exec=" + entry_string(exec_line(s)) + "\n";
    if (!s.working_folder.empty()) text += "Path=" + entry_string(s.working_folder) + "\n";
    if (!s.icon.empty()) text += "Icon=" + entry_string(s.icon) + "\n";
    text += "Terminal=false\n";
    return text;
}

ScreenSize SystemDesktop::screen_size() { return screen_; }

std::string SystemDesktop::os_line() { return os_line_from_release(read_file(os_release_)); }

std::string SystemDesktop::desktop_folder() {
    std::string config;
    // A relative XDG_CONFIG_HOME is ignored, as if it were unset.
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c == '/') config = c;
    else config = home_folder() + "/.config";
    return desktop_folder_from_user_dirs(read_file(config + "/user-dirs.dirs"), home_folder());
}

std::string SystemDesktop::make_shortcut(const Shortcut& s) {
    // The name becomes a file name inside s.folder, so a slash in it would lead to another folder.
    if (s.name.empty() || s.name == "." || s.name == ".." || s.name.find('/') != std::string::npos)
        throw RuntimeError(err::illegal_call, "no shortcut name \"" + s.name + "\"");
    std::string path = s.folder + "/" + s.name + ".desktop";
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) throw_errno(errno, "write " + path);
    std::string text = desktop_entry_text(s);
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    int e = errno;
    // Desktops start only launchers marked executable.
    ok = ok && fchmod(fd, 0755) == 0;
    if (!ok) e = errno;
    // The descriptor is closed even after a failed write, but an earlier error keeps its place as
    // the one reported.
    if (close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
        // With ok still true the rename is what failed; its errno is taken before unlink can
        // change it.
        if (ok) e = errno;
        unlink(temp.c_str());
        throw_errno(e, "write " + path);
    }
    return path;
}

}  // namespace qv
