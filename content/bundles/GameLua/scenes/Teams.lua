-- The sides of the sample's world. `flag` is the number of a cloth in MapAllianceFlagTex.

return {
    Gold = { flag = 1, color = Color.FromHtml("#ffc640") },
    Blue = { flag = 2, color = Color.FromHtml("#4f8fd0") },
    Red = { flag = 3, color = Color.FromHtml("#d0553a") },
}
