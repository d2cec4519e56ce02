# Warnings are set per target, so that only our own code is held to them. A switch over an
# enumeration that misses one of its values is an error: a new kind cannot be forgotten.
function(bajty_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                                           -Werror=switch)
endfunction()
