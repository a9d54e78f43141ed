# Compiler settings every target of the project shares.

# Warnings are errors on the project's own code. Pictures must come out the
# same on every machine, so no fused multiply-add contraction and no fast-math.
function(trelvane_project_options target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /WX /permissive- /fp:precise /utf-8)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Werror -ffp-contract=off -fno-fast-math)
    endif()
endfunction()

if(TRELVANE_SANITIZE)
    if(MSVC)
        add_compile_options(/fsanitize=address)
    else()
        add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    endif()
endif()
