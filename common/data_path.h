#pragma once
// Paths of the shared data. Paths are written Windows-style (prefix + "LABFILES\DATA"); on disk every
// backslash is a slash. Data folders copied from Windows mix the case of names, so an existing file is
// found case-insensitively when its exact name is missing; new files get the case given.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// prefix + relative, joined as they stand (no separator added), backslashes turned into slashes.
std::filesystem::path data_path(std::string_view prefix, std::string_view relative);

// The path as it exists on disk: each component that is missing under its exact name is replaced by the
// one existing entry of its folder that matches it ignoring ASCII case; the components from the first one
// that matches nothing on are kept as given (a file about to be created).
std::filesystem::path resolve_path(const std::filesystem::path& path);

// The existing file or folder for `path` (found as resolve_path finds it), or nothing.
std::optional<std::filesystem::path> find_existing(const std::filesystem::path& path);

// The data folder that `path` lies in: the path up to its last component named LABFILES (any case)
// that has more components after it; nothing for a path outside every data folder.
std::optional<std::filesystem::path> data_folder_of(const std::filesystem::path& path);

// open(2) of `path`, but for a path inside a data folder the folder is opened first and the rest is
// resolved beneath it (openat2 with RESOLVE_BENEATH; where that is missing, a walk that follows no
// symbolic link): a link that leads outside the data folder fails with EXDEV. Returns the descriptor,
// or -1 with errno set.
int open_beneath(const std::filesystem::path& path, int flags, unsigned mode = 0666);

// While one lives, open_beneath on this thread resolves the files of its data folder beneath one
// descriptor of the folder, opened once, instead of opening the folder for each file: for a step that
// opens several files of the data folder in a row (the files of a visit). Constructed from any path
// inside the data folder; outside every data folder it does nothing.
class DataFolderHeld {
public:
    explicit DataFolderHeld(const std::filesystem::path& inside);
    ~DataFolderHeld();
    DataFolderHeld(const DataFolderHeld&) = delete;
    DataFolderHeld& operator=(const DataFolderHeld&) = delete;

    // The descriptor held for the data folder `folder` on this thread, or -1.
    static int descriptor_of(const std::filesystem::path& folder);

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    const DataFolderHeld* outer_;
};

// Throws the RuntimeError for a failed open of `path` with errno `e`: a missing folder (a lost share, a
// wrong prefix) is a path error (63), a missing file in an existing folder a missing file (53), a link
// leading outside the data folder (EXDEV from open_beneath) a refusal (70) that says so.
[[noreturn]] void throw_open_failure(int e, const std::filesystem::path& path);

// `name` when it is safe as one path component built from stored or typed text (an ID, a check-up name):
// not empty, not "." or "..", no slash, backslash, colon or control character. Throws RuntimeError (63)
// otherwise, so that no stored text can point a path outside the data folder.
std::string checked_name(std::string_view name);

}  // namespace qv
