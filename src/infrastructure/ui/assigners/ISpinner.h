#pragma once

namespace Infrastructure {

/// A busy indicator, as those who load something see it.
class ISpinner {
public:
    virtual ~ISpinner() = default;

    [[nodiscard]] virtual bool Active() const = 0;
    virtual void SetActive(bool active, bool immediate = false) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Infrastructure
