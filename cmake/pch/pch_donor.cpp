// Empty: the unit that makes CMake build this target's precompiled header.
