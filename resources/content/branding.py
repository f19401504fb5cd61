"""The partner pictures shown at start: two full-screen studio cards."""

from PIL import ImageDraw

from gen import art
from gen.registry import output

W, H = 1024, 768
PANEL_W = 620
MARGIN = 48  # clear space between the title and the card's edges


def _title_font(title, width):
    """The largest title font up to 96 pixels whose text fits the width."""
    size = 96
    while size > 24:
        fnt = art.font("Zavur", size)
        left, _, right, _ = fnt.getbbox(title)
        if right - left <= width:
            return fnt
        size -= 4
    return art.font("Zavur", size)


def _card(top, bottom, panel_fill, title, subtitle):
    img = art.vertical_gradient((W, H), top, bottom).convert("RGBA")
    panel = art.rounded_panel((PANEL_W, 300), fill=panel_fill, radius=36)
    img.alpha_composite(panel, ((W - PANEL_W) // 2, (H - 300) // 2))
    draw = ImageDraw.Draw(img)
    box_title = (0, H // 2 - 110, W, H // 2 + 10)
    box_sub = (0, H // 2 + 20, W, H // 2 + 90)
    art.draw_text_centered(img, box_title, title, _title_font(title, PANEL_W - 2 * MARGIN), art.DARK_BROWN,
                           shadow=art.lighter(panel_fill, 0.5), shadow_offset=(3, 3))
    art.draw_text_centered(img, box_sub, subtitle, art.font("bluehigh", 32), art.darker(art.DARK_BROWN, 0.1))
    # A small ember under the text: the studio's mark.
    cx, cy = W // 2, H // 2 + 120
    draw.ellipse((cx - 14, cy - 14, cx + 14, cy + 14), fill=art.SUN_YELLOW + (255,),
                 outline=art.BRICK_RED + (255,), width=3)
    return img.convert("RGB")


@output("gfx/branding/partnerscreen-1.jpg")
def partner_1(path):
    art.save_jpeg(_card(art.PLUM, art.darker(art.PLUM, 0.6), art.CREAM, "Emberwick", "a little studio game"), path)


@output("gfx/branding/partnerscreen-2.jpg")
def partner_2(path):
    art.save_jpeg(_card(art.SKY_BLUE, art.LEAF_GREEN, art.CREAM, "Made with care", "sound, pictures and puzzles"),
                  path)
