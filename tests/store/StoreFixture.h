#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder for store files, removed afterwards.
class StoreFolder {
  public:
    StoreFolder() {
        char pattern[] = "/tmp/sp-store-XXXXXX";
        _path = mkdtemp(pattern);
    }
    ~StoreFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    std::string File(const std::string& name) const { return _path + "/" + name; }
    const std::string& Path() const { return _path; }

  private:
    std::string _path;
};
