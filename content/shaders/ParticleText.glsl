// Spells a text across one particle. Each of the eight custom components holds three cells of the glyph sheet as six
// decimal digits, column before row; the last of the 24 cells is the number of characters.

const vec2 GRID = vec2(10.0, 10.0);

varying vec2 vUv;
flat varying vec4 vColor;
flat varying highp ivec4 vCells1;
flat varying highp ivec4 vCells2;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    vColor = Premultiply(SurfaceColor());
    vCells1 = ivec4(aCustom1);
    vCells2 = ivec4(aCustom2);
    vUv = vec2(aUv.x * float(vCells2.w % 100), aUv.y);
}
#else
void main() {
    int index = min(int(vUv.x), 22);
    int group = index / 3;
    highp int digits = group < 4 ? vCells1[group & 3] : vCells2[group & 3];
    int place = index - group * 3;
    int cell = digits / (place == 0 ? 10000 : place == 1 ? 100 : 1) % 100;

    vec2 uv = (vec2(cell / 10, cell % 10) + vec2(vUv.x - float(index), vUv.y)) / GRID;
    // The jump from one cell to the next must not count as minification.
    oColor = vColor * textureGrad(_BaseMap, uv, dFdx(vUv) / GRID, dFdy(vUv) / GRID);
}
#endif
