// An override material for a layer pass: solid white where the object is, or where its shadow falls.

uniform float _Flatten;  // 1 slides every vertex along the light, down to the ground

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    position -= _LightDirection * (_Flatten * position.y / max(_LightDirection.y, 0.2));
    gl_Position = ToClip(position);
}
#else
void main() {
    oColor = vec4(1.0);
}
#endif
