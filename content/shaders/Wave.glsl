// A particle that marks what a hit covers: a disc that is strongest at its rim. With a share of a turn in the x of its
// first custom vector, it is only that sector, centred on its top.

uniform float _Depth;  // how far in from the rim it fades out, in radii
uniform float _Edge;   // the width of the white line at the rim
uniform float _Churn;  // 1 has it seethe like lava

varying vec2 vPoint;
flat varying vec4 vColor;
flat varying float vHalfAngle;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    vPoint = aUv * 2.0 - 1.0;
    vColor = SurfaceColor();
    vHalfAngle = aCustom1.x < 1.0 ? aCustom1.x * 3.14159265 : 0.0;
}
#else
void main() {
    float inside = 1.0 - length(vPoint);
    vec3 color = vColor.rgb;
    if (_Churn > 0.0) {
        float heat = texture(_NoiseMap, vPoint * 0.4 + _Time * vec2(0.11, 0.17)).r;
        heat = (heat + texture(_NoiseMap, vPoint.yx * 0.29 - _Time * vec2(0.13, 0.08)).r) * 0.6 * _Churn;
        color = mix(color, vec3(1.0, 0.85, 0.3), smoothstep(0.1, 0.7, heat + inside * 0.2));
        inside -= 0.06 * (1.0 - heat);
    }

    float fill = max(1.0 - inside / _Depth, 0.0);
    float edge = 1.0 - smoothstep(_Edge * 0.4 - 0.001, _Edge, inside);
    float alpha = smoothstep(0.0, 0.025, inside) * max(fill * 0.85, edge);
    if (vHalfAngle > 0.0) alpha *= smoothstep(0.0, 0.25, vHalfAngle - abs(atan(vPoint.x, vPoint.y)));
    oColor = Premultiply(vec4(mix(color, vec3(1.0), edge * 0.8), vColor.a * alpha));
}
#endif
