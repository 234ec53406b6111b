// Faceted meshes. Light is worked out once for a face, so a pixel costs next to nothing.

uniform float _Emission;  // 1 ignores the light

varying vec2 vUv;
flat varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 normal = WorldNormal();
    // The light wraps around, so that the facets on the far side still differ from each other.
    float sun = max(dot(normal, _LightDirection) * 0.65 + 0.35, 0.0);
    vec3 light = mix(_GroundColor, _SkyColor, normal.y * 0.5 + 0.5) * _GIIntensity + _LightColor * sun;
    float rim = max(dot(normal, _RimPosition.xyz), 0.0);
    vec4 surface = SurfaceColor();

    gl_Position = ToClip(WorldPosition());
    vUv = BaseUv();
    vec3 color = surface.rgb * mix(light, vec3(1.0), _Emission) + _RimColor.rgb * (_RimColor.a * rim * rim);
    vColor = Premultiply(vec4(Fogged(Saturated(color), FogDepth(gl_Position.w)), surface.a));
}
#else
void main() {
    oColor = vColor * BaseTexel(vUv);
}
#endif
