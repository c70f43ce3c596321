#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

// While it lives, file permissions hold for the calling thread even when the tests run as root: the thread's
// effective capabilities to override them are dropped, and given back at the end.
class FilePermissionsEnforced {
public:
    FilePermissionsEnforced() {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct dropped[2] = {saved[0], saved[1]};
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        changed = syscall(SYS_capset, &header, dropped) == 0;
    }
    ~FilePermissionsEnforced() {
        if (changed)
            syscall(SYS_capset, &header, saved);
    }
    FilePermissionsEnforced(const FilePermissionsEnforced&) = delete;
    FilePermissionsEnforced& operator=(const FilePermissionsEnforced&) = delete;

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};

// While it lives, `folder` can only be read and entered; its permissions are given back at the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path readOnly) : folder(std::move(readOnly)) {
        saved = std::filesystem::status(folder).permissions();
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    ~ReadOnlyFolder() {
        std::error_code ignored;
        std::filesystem::permissions(folder, saved, ignored);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder;
    std::filesystem::perms saved{};
};
