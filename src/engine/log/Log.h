#pragma once

#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The program's log: error, warning and info lines to the console and, once opened, to a file.
namespace Log {

template <typename... Args> void Error(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::error(format, std::forward<Args>(args)...);
}
template <typename... Args> void Warning(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::warn(format, std::forward<Args>(args)...);
}
template <typename... Args> void Info(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::info(format, std::forward<Args>(args)...);
}

// Adds a file next to the console output; a file that cannot be opened is reported and skipped.
void OpenFile(const std::filesystem::path& path);

} // namespace Log

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line logged while it lives; tests read `Lines()` to check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(LogLevel level, const std::string& text) const; // a line of that level equal to text
    bool ContainsSubstring(const std::string& text) const;        // any line containing text
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink;
};

} // namespace engine
