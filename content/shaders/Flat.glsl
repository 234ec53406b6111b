// The 2D batch: positions in pixels.

varying vec2 vUv;
varying vec4 vColor;
flat varying vec2 vFlags;  // x: takes no texture, y: greyscale

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy / _TargetSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = Premultiply(aColor);
    vFlags = aCustom1.xy;
}
#else
void main() {
    vec4 color = vColor;
    if (vFlags.x < 0.5) color *= BaseTexel(vUv);
    oColor = vec4(mix(color.rgb, vec3(Luminance(color.rgb)), vFlags.y), color.a);
}
#endif
