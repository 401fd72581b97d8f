#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace framework::save {

// One save file on disk and the files kept beside it: the previous good version
// ("<name>.bak"), the file being written ("<name>.tmp") and unreadable versions moved aside
// ("<name>.unreadable-<UTC time>"). A replacement is atomic and durable: a crash, power cut or
// full disk leaves either the old file or the new one, never a mix.
class SaveFile {
public:
    // A save larger than this is refused before it is read (and so set aside as unreadable).
    static constexpr size_t MaxBytes = size_t{16} << 20;

    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path BackupPath() const;

    // Writes the text to a temporary file, flushes it to disk, keeps the current file as the
    // backup when it is readable, renames the new file over it and flushes the folder.
    // On failure the current file is untouched and `error` says why.
    bool Replace(std::string_view text, std::string& error) const;

    // Renames the file to its unreadable name in the same folder; the new path, or nothing.
    std::optional<std::filesystem::path> MoveAside(std::string& error) const;

    // Reads a whole regular file of at most MaxBytes (never blocks on a pipe or device).
    static bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error);
    // True when the file is there but this process may not open it for reading: not a damaged
    // file, and nothing to set aside or save over.
    static bool IsReadDenied(const std::filesystem::path& path);
    // True for the backup, temporary and moved-aside files, which are not saves of their own.
    static bool IsCompanionFile(const std::filesystem::path& path);

private:
    std::filesystem::path WithSuffix(std::string_view suffix) const;
    // Keeps the current file as the backup, or moves it aside when it cannot be read or is not
    // JSON.
    void KeepCurrentAsBackup() const;

    std::filesystem::path _path;
};

}  // namespace framework::save
