# Redraws images/dwarf.png and the desktop icons in packaging/icons/ from tools/gnome.svg
# (needs rsvg-convert). Not part of the normal build: the PNGs are committed; run
# `cmake --build <dir> --target gnome_sprite`.
add_custom_target(gnome_sprite
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/gnome.sh
  COMMENT "Rendering the gnome sprite and icons from tools/gnome.svg"
  VERBATIM)
