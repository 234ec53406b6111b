// A full-screen pass: lays the texture of a layer pass, given as "_Layer", over the picture in the material's colour.

uniform sampler2D _Layer;

varying vec2 vUv;
flat varying vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = Premultiply(aTint);
}
#else
void main() {
    oColor = vColor * texture(_Layer, vUv);
}
#endif
