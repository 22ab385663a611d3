# Optimised builds, the package's among them, take Debian's build flags from
# dpkg-buildflags, as a Debian package's own build would: the strong stack
# protector, fortified C library calls, format strings checked (format-security
# an error), and links with relro and bind-now. Every hardening feature is
# asked for, since Debian leaves bind-now off by default. Its -g and -O2 are
# left out, so the build type keeps its own optimisation and debug info.
# dpkg-buildflags runs in the source folder, so the source paths it maps for
# reproducible builds are this project's.
# Included by the top-level CMakeLists.txt before any target is made.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    find_program(KV_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
                    ${KV_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        message(STATUS "Debian's ${kind}: ${flags}")
        separate_arguments(kv_debian_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    add_compile_options(${kv_debian_CPPFLAGS} ${kv_debian_CXXFLAGS})
    add_link_options(${kv_debian_LDFLAGS})
endif()
