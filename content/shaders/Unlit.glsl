// Colour times texture: sprites, shapes, trails and text.

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    vUv = BaseUv();
    vColor = Premultiply(SurfaceColor());
}
#else
void main() {
    oColor = vColor * BaseTexel(vUv);
}
#endif
