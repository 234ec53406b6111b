// Comes before every shader. A shader's file holds both stages, under VERTEX and FRAGMENT.
// Textures, and the colour that a shader puts out, have alpha multiplied in.

precision highp float;

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec2 _TargetSize;  // in pixels
uniform float _Time;       // scaled, in seconds

uniform vec3 _LightDirection;  // towards the light
uniform vec3 _LightColor;
uniform vec3 _SkyColor;  // the ambient light from above
uniform vec3 _GroundColor;  // and from below

// The atmosphere of a place, from its RenderController or else from the pipeline's globals.
uniform float _GIIntensity;  // multiplies the ambient light
uniform float _Saturation;
uniform vec4 _FogColor;
uniform float _FogAmount;     // how much of a colour the thickest fog covers
uniform vec4 _OffsetFog;      // x: the distance from the camera at which it starts
uniform vec4 _SmoothnessFog;  // x: the distance over which it thickens
uniform vec4 _RimPosition;    // xyz: towards a back light that picks out edges
uniform vec4 _RimColor;       // its alpha is that light's strength
uniform vec4 _GlowPosition;   // the pool of light on the ground: xy centre and z reach in the picture, w the dusk around it
uniform sampler2D _NoiseMap;

uniform sampler2D _BaseMap;  // the main texture; TEXTURED is defined when there is one
uniform vec4 _BaseMapTiling;

vec4 Premultiply(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 Saturated(vec3 color) {
    return mix(vec3(Luminance(color)), color, _Saturation);
}

// Where a point lies in the fog: 0 at its start, 1 where it is thickest, and beyond both.
float FogDepth(float distanceFromCamera) {
    return (distanceFromCamera - _OffsetFog.x) / max(_SmoothnessFog.x, 0.001);
}

vec3 Fogged(vec3 color, float fogDepth) {
    return mix(color, _FogColor.rgb, clamp(fogDepth, 0.0, 1.0) * min(_FogAmount, 1.0));
}

#ifdef VERTEX

#define varying out

// Of the vertex. A mesh has a white aColor; other geometry comes in world space, with no normal.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aCustom1;
layout(location = 5) in vec4 aCustom2;

// Of the instance: the rows of its matrix, and its "_Color" and "_ColorDamage".
layout(location = 6) in vec4 aRow0;
layout(location = 7) in vec4 aRow1;
layout(location = 8) in vec4 aRow2;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aDamageTint;

vec3 WorldPosition() {
    return vec4(aPosition, 1.0) * mat3x4(aRow0, aRow1, aRow2);
}

// By cofactors, which stay true under an uneven scale.
vec3 WorldNormal() {
    mat3 cofactors = mat3(cross(aRow1.xyz, aRow2.xyz), cross(aRow2.xyz, aRow0.xyz), cross(aRow0.xyz, aRow1.xyz));
    float mirror = dot(aRow0.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0;
    return normalize(aNormal * cofactors) * mirror;
}

vec4 ToClip(vec3 worldPosition) {
    return _ViewProjection * vec4(worldPosition, 1.0);
}

vec2 BaseUv() {
    return aUv * _BaseMapTiling.xy + _BaseMapTiling.zw;
}

// The damage colour covers the surface's own by its alpha.
vec4 SurfaceColor() {
    vec4 color = aColor * aTint;
    return vec4(mix(color.rgb, aDamageTint.rgb, aDamageTint.a), color.a);
}

#else

#define varying in

layout(location = 0) out vec4 oColor;

vec4 BaseTexel(vec2 uv) {
#ifdef TEXTURED
    return texture(_BaseMap, uv);
#else
    return vec4(1.0);
#endif
}

#endif
