"""Case-art generator: crime-scene pictures, evidence cards and suspect portraits.

Every picture is composed as SVG from the prop library in this package and
rendered to PNG with rsvg-convert. The same code that places an evidence prop
reports its tap area, so a tap area always matches what is drawn.
"""
