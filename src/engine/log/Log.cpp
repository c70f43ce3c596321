#include "engine/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>

#include <algorithm>

namespace engine {

void Log::OpenFile(const std::filesystem::path& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
        spdlog::default_logger()->sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& error) {
        spdlog::warn("[Log]: couldn't open the log file \"{}\": {}", path.string(), error.what());
    }
}

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> Lines() {
        std::lock_guard lock(mutex_);
        return lines;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        LogLevel level = message.level >= spdlog::level::err    ? LogLevel::Error
                         : message.level == spdlog::level::warn ? LogLevel::Warning
                                                                : LogLevel::Info;
        lines.push_back({level, std::string(message.payload.begin(), message.payload.end())});
    }
    void flush_() override {}

private:
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) {
    spdlog::default_logger()->sinks().push_back(sink);
}

LogCapture::~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::vector<LogLine> LogCapture::Lines() const {
    return sink->Lines();
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}

bool LogCapture::ContainsSubstring(const std::string& text) const {
    auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    sink->Clear();
}

} // namespace engine
