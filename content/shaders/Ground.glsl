// The ground: its texture's greys run from "_Shade" to the renderer's colour, under fog and a pool of light.

uniform vec4 _Shade;

varying vec2 vUv;
varying float vFog;
flat varying vec3 vLow;
flat varying vec3 vHigh;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    vUv = BaseUv();
    vFog = FogDepth(gl_Position.w);
    vLow = Saturated(_Shade.rgb);
    vHigh = Saturated(aTint.rgb);
}
#else
void main() {
    vec2 fromGlow = (gl_FragCoord.xy / _TargetSize - _GlowPosition.xy) / max(_GlowPosition.z, 0.001);
    float dusk = min(dot(fromGlow, fromGlow), 1.0) * _GlowPosition.w;
    // Shade is cool: it takes more of the red than of the blue.
    vec3 color = mix(vLow, vHigh, BaseTexel(vUv).r) * (1.0 - dusk * vec3(1.2, 1.0, 0.6));
    oColor = vec4(Fogged(color, vFog), 1.0);
}
#endif
