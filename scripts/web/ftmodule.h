/*
 * The FreeType modules the browser build registers (build-libs.sh copies
 * this over the source's include/freetype/config/ftmodule.h). The game's
 * fonts are OpenType with CFF outlines, drawn anti-aliased: the drivers for
 * TrueType, Type 1, bitmap and other formats, and the mono, SDF and SVG
 * renderers, would be dead weight in the download.
 */

FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )

/* EOF */
