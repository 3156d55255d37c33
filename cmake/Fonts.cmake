# The fonts come from the system's packages and are linked among the generated assets.
file(MAKE_DIRECTORY ${GENERATED_DIR}/fonts)
foreach(font Quicksand-Bold NotoSansArabic-Bold NotoColorEmoji)
  find_file(FONT_${font} ${font}.ttf PATH_SUFFIXES share/fonts/truetype/quicksand share/fonts/truetype/noto REQUIRED)
  file(CREATE_LINK ${FONT_${font}} ${GENERATED_DIR}/fonts/${font}.ttf SYMBOLIC)
endforeach()
