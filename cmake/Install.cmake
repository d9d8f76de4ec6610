# cmake --install: the game, everything it reads at run time, a menu entry and an icon. The installed
# program finds its assets at ../share/cordon beside its own folder, so the prefix can move.
include(GNUInstallDirs)
set(CORDON_INSTALL_ASSET_DIR ${CMAKE_INSTALL_DATADIR}/cordon)
file(RELATIVE_PATH cordon_assets_from_bin /${CMAKE_INSTALL_BINDIR} /${CORDON_INSTALL_ASSET_DIR})
target_compile_definitions(cordon_app PRIVATE CORDON_INSTALLED_ASSET_DIR="${cordon_assets_from_bin}")

# The game loads the baked navigation mesh and the imported content, so building it builds them.
add_dependencies(cordon cordon_navmesh cordon_content)

install(TARGETS cordon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# All of assets/: the game reads the imported content under Resources/, the models, sprites and sounds.
install(DIRECTORY ${CORDON_ASSET_DIR}/ DESTINATION ${CORDON_INSTALL_ASSET_DIR})
install(FILES ${CMAKE_BINARY_DIR}/navigation/town.navmesh DESTINATION ${CORDON_INSTALL_ASSET_DIR}/navigation)
install(FILES ${CMAKE_SOURCE_DIR}/dist/cordon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CORDON_ASSET_DIR}/sprites/AppIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME cordon.svg)
file(GLOB cordon_png_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/icons/*/cordon.png)
foreach(icon ${cordon_png_icons})
  get_filename_component(size_dir ${icon} DIRECTORY)
  get_filename_component(size ${size_dir} NAME)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
