#!/usr/bin/env bash
# Draws the button pictures of the model manuals (ImageMagick, Liberation Sans).
# Each picture: the camera seen from the side its buttons are on, each button labelled.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
bold=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf

# draw <file> <title> <body colour> <body geometry "x0,y0 x1,y1"> <lens "cx,cy r"> <buttons...>
# A button is "x,y,label,lx,ly,tx,ty": a knob at x,y, a line to lx,ly, the label's baseline at tx,ty.
draw() {
  local file=$1 title=$2 colour=$3 body=$4 lens=$5
  shift 5
  local cx=${lens%% *} r=${lens##* }
  local lx=${cx%,*} ly=${cx#*,}
  local args=(-size 360x200 xc:white -stroke '#404040' -strokewidth 2 -fill "$colour"
              -draw "roundrectangle ${body/ /,},14,14"
              -fill '#202020' -draw "circle $lx,$ly $((lx + r)),$ly"
              -fill '#6a7f99' -draw "circle $lx,$ly $((lx + r / 2)),$ly")
  for b in "$@"; do
    IFS=, read -r x y label lx2 ly2 tx ty <<<"$b"
    args+=(-stroke '#404040' -strokewidth 1 -draw "line $x,$y $lx2,$ly2"
           -fill '#f0c000' -stroke '#404040' -draw "circle $x,$y $((x + 6)),$y"
           -stroke none -fill black -font "$font" -pointsize 13 -draw "text $tx,$ty '$label'")
  done
  args+=(-stroke none -fill '#660000' -font "$bold" -pointsize 15 -draw "text 10,22 '$title'")
  convert "${args[@]}" -type TrueColor "BMP3:$file"
}

draw Ri16Buttons.bmp "#16 Keychain Camera" '#d8d8d8' "110,60 250,150" "150,105 22" \
  "210,60,Power / Mode,210,42,180,38" "240,150,Shutter,240,170,220,185" "250,100,USB port,268,100,272,105"
draw OrvianButtons.bmp "Orvian ActionCam" '#b04080' "90,55 270,165" "150,110 34" \
  "120,55,Power,120,42,102,38" "240,55,Shutter,240,42,220,38" "270,120,Mode,288,120,292,125" \
  "90,140,USB port,72,140,14,145"
draw Orvian2Buttons.bmp "Orvian2 ActionCam" '#3050b0' "90,55 270,165" "150,110 34" \
  "120,55,Power,120,42,102,38" "240,55,Shutter,240,42,220,38" "270,90,Wi-Fi,288,90,292,95" \
  "270,140,Mode,288,140,292,145"
draw OrvianPirlButtons.bmp "Orvian Pirl / Pirl2" '#805070' "80,60 280,160" "140,110 32" \
  "110,60,Power,110,46,92,42" "250,60,Shutter,250,46,228,42" "280,110,Mode,298,110,302,115" \
  "80,150,Card slot,80,172,58,187"
draw OrvianVelkButtons.bmp "Orvian Velk ActionCam" '#c05070' "80,55 280,165" "150,110 36" \
  "110,55,Power / Mode,110,42,72,38" "250,55,Shutter / Select,250,42,196,38" "280,130,Up / Down,288,150,270,185"
draw Ra32Buttons.bmp "Orvian #32 808" '#4060c0' "100,70 260,150" "150,110 22" \
  "130,70,Power,130,56,112,52" "230,70,Shutter,230,56,208,52" "260,110,Mode,278,110,282,115" \
  "100,140,USB port,82,140,24,145"
draw Velk4KButtons.bmp "Orvian Velk 4K" '#305090' "80,55 280,165" "150,110 36" \
  "110,55,Power / Mode,110,42,72,38" "250,55,Shutter / Select,250,42,196,38" "280,95,Wi-Fi,296,95,300,100" \
  "280,145,Menu,296,145,300,150"
