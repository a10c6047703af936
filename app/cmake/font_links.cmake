# The fonts folder beside the program: links under the shipped names to the files Debian's
# fonts-noto-core, fonts-noto-mono and fonts-noto-cjk install, so that a run from the build
# folder finds its fonts as an installed program does. A font that is not installed gets no
# link (the program then warns and falls back).
function(moriv_font_links dir)
    set(noto /usr/share/fonts/truetype/noto)
    set(links
        "NotoSans[wdth,wght].ttf=${noto}/NotoSans-Regular.ttf"
        "NotoSansMono[wdth,wght].ttf=${noto}/NotoSansMono-Regular.ttf"
        "NotoSans-Italic[wdth,wght].ttf=${noto}/NotoSans-Italic.ttf"
        "NotoSansSymbols2-Regular.ttf=${noto}/NotoSansSymbols2-Regular.ttf"
        # Faces 0 Japanese, 1 Korean, 2 Simplified and 3 Traditional Chinese.
        "NotoSansCJK[wght].otf.ttc=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
    foreach(script Arabic Armenian Bengali Ethiopic Georgian Hebrew Khmer Lao Myanmar Sinhala
                   Tamil Telugu Thai)
        list(APPEND links "NotoSans${script}[wdth,wght].ttf=${noto}/NotoSans${script}-Regular.ttf")
    endforeach()
    file(MAKE_DIRECTORY ${dir})
    foreach(pair ${links})
        string(FIND "${pair}" "=" eq)
        string(SUBSTRING "${pair}" 0 ${eq} name)
        math(EXPR from "${eq} + 1")
        string(SUBSTRING "${pair}" ${from} -1 target)
        if(EXISTS ${target})
            file(CREATE_LINK ${target} ${dir}/${name} SYMBOLIC)
        else()
            message(STATUS "font ${target} is not installed; ${name} is left out")
            file(REMOVE ${dir}/${name})
        endif()
    endforeach()
endfunction()
