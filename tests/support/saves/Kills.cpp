#include "support/saves/Kills.h"

#include <filesystem>

#include "support/core/FileSteps.h"

Kills::Kills(const TempDirectory& folder, TestBackend& backend) : _folder(folder), _backend(backend) {
    Watch();
    _backend.SetArrival([this](const TestBackend::Account& account) {
        FileSteps::WhileStill([&] { Record(account, "as a request goes out"); });
    });
}

void Kills::Watch() {
    FileSteps::Intercept([this](FileOperation, const Path& path) {
        FileSteps::WhileStill([&] { Record(_backend.GetAccount(), "on " + path.filename().string()); });
    });
}

void Kills::Stop() {
    File::SetInterceptor({});
    _backend.SetArrival({});
}

void Kills::Record(TestBackend::Account account, const std::string& where) {
    const std::scoped_lock lock(_mutex);
    Remains& remains = _all.emplace_back();
    // From its path with a separator at the end, which the link that the run leaves where the folder was leads to, with
    // each link in it copied as a link.
    std::filesystem::copy(_folder.GetPath() / "", remains.folder.GetPath(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    remains.account = std::move(account);
    remains.where = "step " + std::to_string(_all.size()) + ", " + where;
}
