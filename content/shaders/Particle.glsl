// A particle's texture, or without one a round dot.

uniform float _Softness;  // 0: a crisp disc, 1: fades all the way from the centre

varying vec2 vUv;
flat varying vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    vUv = BaseUv();
    vColor = Premultiply(SurfaceColor());
}
#else
void main() {
#ifdef TEXTURED
    oColor = vColor * BaseTexel(vUv);
#else
    float fromEdge = 1.0 - 2.0 * length(vUv - 0.5);
    oColor = vColor * smoothstep(0.0, max(_Softness, 0.12), fromEdge);
#endif
}
#endif
