#pragma once

#include <dlfcn.h>

namespace pel::soak {

// The handle of the crash soak's preloaded library (shim/soakshim.cpp), or
// -1 when it is not loaded: "quiet" 1/0 around the soak's own file work,
// "fail" with an errno value (0 ends it), the counts "calls", "renames",
// "entries".
inline long shimControl(const char* key, long value)
{
    using Control = long (*)(const char*, long);
    static const auto control = reinterpret_cast<Control>(dlsym(RTLD_DEFAULT, "pel_shim_control"));
    return control ? control(key, value) : -1;
}

inline bool shimLoaded() { return shimControl("calls", 0) >= 0; }

} // namespace pel::soak
