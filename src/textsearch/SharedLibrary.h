#pragma once

// A shared library opened when first needed rather than at every start, and its functions looked
// up by name. It stays mapped for the rest of the run.

#include <dlfcn.h>

namespace orv {

class SharedLibrary {
public:
    explicit SharedLibrary(const char *soname) : m_handle(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

    // Sets function to the library's, or to null; one missing makes the whole incomplete.
    template <typename F> void resolve(const char *name, F &function)
    {
        function = m_handle ? reinterpret_cast<F>(::dlsym(m_handle, name)) : nullptr;
        m_complete = m_complete && function != nullptr;
    }
    // Whether the library opened and every function asked for was found.
    bool complete() const { return m_handle && m_complete; }

private:
    void *m_handle;
    bool m_complete = true;
};

} // namespace orv
