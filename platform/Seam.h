#pragma once

#include <stdexcept>
#include <string>

namespace vb {

// The one installed implementation of an outside-world interface. main.cpp installs the real ones;
// tests install doubles. Using a seam before anything is installed is a programming error.
template <class Interface>
class Seam {
public:
    static Interface& Get()
    {
        if (!current_)
            throw std::logic_error(std::string("no implementation installed for ") + Interface::kSeamName);
        return *current_;
    }

    // Installs `impl` (not owned) and returns the one it replaces, so a caller can put it back.
    static Interface* Install(Interface* impl)
    {
        Interface* previous = current_;
        current_ = impl;
        return previous;
    }

private:
    static inline Interface* current_ = nullptr;
};

}  // namespace vb
